/*
 * Keeps a list of running tweens and moves them on once a frame. The list owns each state and
 * handles only watch it, so calls on a handle whose tween has gone do nothing. Advance drives the
 * free-standing tweens through Seek, and a sequence passes its own time down to its steps, which
 * it owns from their insertion on. Callbacks may create, kill or complete tweens at almost any
 * point, which is why activity is checked again after each one.
 */
#include "engine/animation/tween.h"

#include <vector>

#include "engine/core/event.h"
#include "engine/core/run_local.h"

namespace engine {

struct TweenState {
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Ref<const Object> target;
    float duration = 0;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> show;
    std::vector<Step> steps;
    float lastAppendedAt = 0;
    Event<> onComplete;
    Ease ease = Ease::OutQuad;
    Tween::Loop loop = Tween::Loop::Restart;
    int loops = 1;
    float delay = 0;
    double elapsed = 0;
    int round = 0;
    bool paused = false;
    bool finished = false;
    bool killed = false;
    bool inSequence = false;

    bool IsActive() const { return !finished && !killed && target; }
    // An endless tween counts as a single round here, so inside a sequence it takes up one
    // duration.
    float Length() const { return delay + duration * std::max(loops, 1); }

    // `time` counts from before the delay, and only grows.
    void Seek(double time) {
        // Keeps a sum of frame times that falls a hair short from delaying the end by a frame.
        constexpr double kTolerance = 1e-5;
        time += kTolerance - delay;
        if (time < 0 || !IsActive()) return;
        const bool endless = loops == Tween::kForever && duration > 0;
        // A zero duration always ends here, even with endless loops, so the division below never
        // meets a zero.
        const bool ends = !endless && time >= static_cast<double>(duration) * loops;
        // With a duration of 0.5 and three loops, time 1.2 is round 2 at 0.2; from 1.5 on, it
        // stays in round 2 and shows 0.5.
        const int roundNow = ends ? std::max(loops, 1) - 1 : static_cast<int>(time / duration);
        if (round < roundNow) {
            // Shows the end of the old round first, so that its last steps complete before they
            // are rewound.
            ShowAt(duration);
            Rewind();
            round = roundNow;
        }
        ShowAt(ends ? duration : static_cast<float>(time - static_cast<double>(round) * duration));
        if (!ends || !IsActive()) return;
        // Set before the event, so a handler that completes this tween again cannot raise it
        // twice.
        finished = true;
        onComplete.Raise();
    }

    void ShowAt(float time) {
        for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
            TweenState& step = *steps[i].tween;
            // At the end each step gets its full length rather than a difference that rounding
            // could leave short. Before its start a step gets a negative time, which Seek ignores.
            step.Seek(time >= duration ? step.Length() : time - steps[i].start);
        }
        if (!begin || !IsActive()) return;
        // Runs once, at the first showing after the delay. Rewind keeps the result, so later
        // rounds start from the same value.
        if (!show) show = begin();
        const float progress = duration > 0 ? time / duration : 1;
        // Odd Yoyo rounds run backwards, so two loops end on the start value.
        show(Eased(ease, loop == Tween::Loop::Yoyo && round % 2 == 1 ? 1 - progress : progress));
    }

    // Lets finished steps run and complete again in the next round, at any depth; killed steps
    // stay dead.
    void Rewind() {
        for (const Step& step : steps) {
            step.tween->finished = false;
            step.tween->round = 0;
            step.tween->Rewind();
        }
    }

    // A tween that fails is reported once and then dropped.
    void SeekGuarded(double time) {
        try {
            Seek(time);
        } catch (...) {
            killed = true;
            ReportFailure(target);
        }
    }

    void Complete() {
        // One second past the end makes Seek take its final branch, which also raises onComplete.
        if (loops != Tween::kForever) SeekGuarded(Length() + 1);
        killed = true;
    }
};

namespace {

struct Tweens {
    std::vector<std::shared_ptr<TweenState>> all;
};

// Returns a copy that shares ownership, so callbacks raised by CompleteAll can add tweens without
// upsetting its loop. Steps are left to their sequence.
std::vector<std::shared_ptr<TweenState>> RunningOn(const Object& target) {
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& state : RunLocal<Tweens>().all) {
        if (state->IsActive() && !state->inSequence && state->target.Get() == &target) found.push_back(state);
    }
    return found;
}

}  // namespace

Tween::Tween(const Object& target, float duration, std::function<std::function<void(float)>()> begin) {
    const auto& state = RunLocal<Tweens>().all.emplace_back(std::make_shared<TweenState>());
    state->target = target;
    state->duration = std::max(duration, 0.0f);
    state->begin = std::move(begin);
    state_ = state;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = state_.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop kind) const {
    if (const auto state = state_.lock()) {
        state->loops = count;
        state->loop = kind;
    }
    return *this;
}

Tween Tween::OnComplete(const Object& owner, std::function<void()> callback) const {
    if (const auto state = state_.lock()) state->onComplete.Subscribe(owner, std::move(callback));
    return *this;
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->killed = true;
}

void Tween::Complete() const {
    if (const auto state = state_.lock()) state->Complete();
}

void Tween::Pause() const {
    if (const auto state = state_.lock()) state->paused = true;
}

void Tween::Play() const {
    if (const auto state = state_.lock()) state->paused = false;
}

Wait Tween::Finished() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(const Object& owner) : Tween(owner, 0, nullptr) {}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto state = state_.lock();
    const auto step = tween.state_.lock();
    if (!state || !step) return *this;
    // From here on Advance neither drives the step nor keeps it in the list; the sequence's
    // pointer keeps it alive.
    step->inSequence = true;
    state->steps.push_back({atSeconds, step});
    // The length is measured now, so set a step's delay and loops before adding it.
    state->duration = std::max(state->duration, atSeconds + step->Length());
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    // Append moves the mark to the current end, and Join starts at the mark: append 1 s, join 2 s,
    // and the next append starts at 2.
    if (const auto state = state_.lock()) state->lastAppendedAt = state->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto state = state_.lock();
    return state ? Insert(state->lastAppendedAt, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto state = state_.lock()) {
        state->lastAppendedAt = state->duration;
        state->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    const auto state = state_.lock();
    if (!state || !state->target) return *this;
    // A tween without length completes as soon as the sequence reaches it, once in each round
    // shown.
    return Append(Tween(*state->target, 0, nullptr).OnComplete(*state->target, std::move(callback)));
}

void tween::KillAll(const Object& target) {
    for (const auto& state : RunningOn(target)) state->killed = true;
}

void tween::CompleteAll(const Object& target) {
    for (const auto& state : RunningOn(target)) state->Complete();
}

bool tween::IsTweening(const Object& target) {
    return !RunningOn(target).empty();
}

void tween::Advance(float seconds) {
    auto& all = RunLocal<Tweens>().all;
    // The count is fixed beforehand, so tweens made by callbacks wait for the next frame. The
    // index survives growth of the list, and removal waits until the loop is over.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& state = *all[i];
        if (!state.inSequence && !state.paused) state.SeekGuarded(state.elapsed += seconds);
    }
    std::erase_if(all, [](const auto& state) { return state->inSequence || !state->IsActive(); });
}

std::size_t tween::Count() {
    return std::ranges::count_if(RunLocal<Tweens>().all, [](const auto& state) { return state->IsActive(); });
}

}  // namespace engine
