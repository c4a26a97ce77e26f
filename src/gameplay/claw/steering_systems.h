#pragma once

#include "gameplay/systems/claw_system.h"

// Lets a moving claw fall when the grab button is pressed, unless the machine is being reset.
class SetFallingPhaseSystem : public ReactiveClawSystem {
public:
    explicit SetFallingPhaseSystem(Contexts& contexts);

private:
    bool Filter(const Entity& entity) const override { return entity.isGrabButtonPressed(); }
    void React(const Entities& presses) override;

    GroupPtr _resets;
};

// Steers the claw to the side of the stick on which the finger is.
class ClawMovementSystem : public ReactiveClawSystem {
public:
    explicit ClawMovementSystem(Contexts& contexts)
        : ReactiveClawSystem(contexts, &Contexts::input,
                             AnyOf(InputMatcher::TouchStationary, InputMatcher::TouchMoved)) {}

private:
    bool Filter(const Entity& entity) const override { return entity.hasTouchStationary() || entity.hasTouchMoved(); }
    void React(const Entities& touches) override;
};
