#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

// Keeps copies of one looping "signs" animation out of step with each other.
class StartAtARandomPoint : public Component {
public:
    Ref<Animator> animator;
    float animationLength = 1;
    Vec2 randomSpeed{1, 1};  // The least and the most.

    void OnEnable() override;
};

// Plays one of several states of the animator on its node.
class ClipRandomizer : public Component {
public:
    std::vector<std::string> _clips;

    void ChangeClip();

    void OnCreate() override { _animator = GetNode().Get<Animator>(); }
    void OnStart() override { ChangeClip(); }

private:
    Ref<Animator> _animator;
};
