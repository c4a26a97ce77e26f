#pragma once

#include <functional>
#include <optional>

#include "engine/prelude.h"

// The heroine on the world select: she makes way for popups, and walks into the chosen machine.
class WorldTumblettController : public Component {
public:
    static constexpr float kWalkSeconds = 0.79f;

    void Init(std::function<void()> whenInMachine);
    void GoToMachine();  // Does nothing once she is on her way.
    void TurnBack();     // Undoes the walk, for a machine that would not let her in.
    void PlayTumblettGoingUpAnimation();
    void SetTumblettAtNormalStance();
    void ShowTumblett(bool show) { show ? SetTumblettAtNormalStance() : PlayTumblettGoingUpAnimation(); }

    Ref<Node> currentTumblettView;
    Ref<Animator> currentTumblettAnimator;  // Her walk; disabled until then.
    Ref<Node> tinyTumblettContainer;        // Optional; shown during the walk.
    Vec2 outOfViewPosition{0, 6.5f};        // In the world.
    bool isAnimating = false;               // Walking. Her other moves give way to each other.

private:
    void Follow(const Tween& move);

    bool goingToMachine = false;
    std::function<void()> onGoingToMachine;
    std::optional<Vec2> originalCurrentTumblettPosition;  // In her parent, so that it holds at any screen size.
    Tween move_;
};
