#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {

struct TweenState;

// Refers to a change over game time, which runs by itself from the next frame on and reads its start value then
// (after its delay). Dropping the handle does not stop it. It ends, without completing, when its target is
// destroyed; deactivating the target does not end it. The functions in tweens.h make the usual ones.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class Loop { Restart, Yoyo };

    Tween() = default;
    // `begin` runs when the tween starts, and answers the function that shows the eased progress.
    Tween(const Object& target, float duration, std::function<std::function<void(float)>()> begin);

    Tween SetEase(Ease ease) const;  // OutQuad unless set.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;  // Sequences only restart.
    // Skipped when `owner` is gone by then.
    Tween OnComplete(const Object& owner, std::function<void()> callback) const;

    bool IsActive() const;
    void Kill() const;
    void Complete() const;  // Jumps to the end; an endless tween is killed.
    void Pause() const;
    void Play() const;

    // `co_await tween.Finished()` also goes on when the tween is killed.
    Wait Finished() const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> state_;
};

// Tweens, pauses and calls, one after another. A tween that is added belongs to the sequence from then on.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    Sequence Append(const Tween& tween) const;
    Sequence Join(const Tween& tween) const;  // Beside what was appended last.
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
};

namespace tween {

// Every tween that was made for this target.
void KillAll(const Object& target);
void CompleteAll(const Object& target);
bool IsTweening(const Object& target);

// For the Runtime.
void Advance(float seconds);
std::size_t Count();

}  // namespace tween
}  // namespace engine
