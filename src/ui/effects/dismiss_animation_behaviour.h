#pragma once

#include "engine/prelude.h"

// Slides its node away some time after it was shown.
class DismissAnimationBehaviour : public Component {
public:
    float lifeTime = 2.15f;
    float animationDuration = 0.19f;
    float goOutOffset = 69;
    bool deactivateGameObjectOnFinish = true;
    Ease animationEase = Ease::OutBack;

    // Slides away now; does nothing in mid-slide.
    void Dismiss();
    bool IsSliding() const { return sliding_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void EndSlide();

    Tween slide_;
    Vec2 restPosition_{};
    bool sliding_ = false;
};
