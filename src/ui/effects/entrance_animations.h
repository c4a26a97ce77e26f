#pragma once

#include "engine/prelude.h"

// Pops its node up from nothing whenever it is shown; inverted, shrinks it away.
class TadaAnimationBehaviour : public Component {
public:
    float tadaDuration = 0.8f;
    Ease ease = Ease::InBounce;
    bool inverted = false;

    void TriggerTadaAnimation(bool shrink);

    void OnEnable() override { TriggerTadaAnimation(inverted); }

private:
    Tween tween_;
};

// Drops its node into place whenever it is shown.
class EnterAnimationBehaviour : public Component {
public:
    float duration = 0.69f;
    float fallInOffset = 69;
    Ease animationEase = Ease::OutElastic;

    void OnEnable() override;
    // Hidden in mid-fall, it would otherwise take that spot for its place.
    void OnDisable() override;

private:
    Tween fall_;
    float restY_ = 0;
};
