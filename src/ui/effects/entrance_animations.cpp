/*
 * Scales a node in or out, or moves it into place, on each enable.
 */
#include "ui/effects/entrance_animations.h"

void TadaAnimationBehaviour::TriggerTadaAnimation(bool shrink) {
    tween_.Kill();
    GetNode().SetScale(shrink ? 1.0f : 0.0f);
    tween_ = tween::Scale(GetNode(), shrink ? 0.0f : 1.0f, tadaDuration).SetEase(ease);
}

void EnterAnimationBehaviour::OnEnable() {
    // Read before the offset is added: from a place of 100, the default 69 starts the node at 169.
    restY_ = GetNode().Position().y;
    GetNode().SetY(restY_ + fallInOffset);
    fall_ = tween::MoveY(GetNode(), restY_, duration).SetEase(animationEase);
}

void EnterAnimationBehaviour::OnDisable() {
    fall_.Kill();
    GetNode().SetY(restY_);
}
