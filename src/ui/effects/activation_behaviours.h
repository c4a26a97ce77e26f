#pragma once

#include <vector>

#include "engine/prelude.h"

// Behaviours that switch other nodes on and off, or end their own.

// Switches nodes and destroys its own when an animation calls it.
class AnimationEnd : public Component {
public:
    std::vector<Ref<Node>> turnOnOnEnd;
    std::vector<Ref<Node>> turnOffOnEnd;

    void AnimationHasEnded();
};

class EnableDisableGOOnEnableDisable : public Component {
public:
    std::vector<Ref<Node>> enableOnEnable;
    std::vector<Ref<Node>> disableOnEnable;
    std::vector<Ref<Node>> enableOnDisable;
    std::vector<Ref<Node>> disableOnDisable;

    void OnEnable() override;
    void OnDisable() override;
};

class SpriteLifetime : public Component {
public:
    float lifetime = 0;

    void OnStart() override { GetNode().DestroyAfter(lifetime); }
};

// Shows one of two texts, in turn.
class ToggleTextAnimator : public Component {
public:
    Ref<Label> _textON;
    Ref<Label> _textOff;
    bool toggle = true;

    void Toggle();
};
