/*
 * Slides the node out after lifeTime, then puts it back at its rest position for the next showing.
 * The sliding_ flag lets Dismiss start one slide at a time and makes EndSlide do nothing when none
 * is running.
 */
#include "ui/effects/dismiss_animation_behaviour.h"

void DismissAnimationBehaviour::OnEnable() {
    After(lifeTime, [this] { Dismiss(); });
}

void DismissAnimationBehaviour::OnDisable() {
    StopAllRoutines();
    EndSlide();
}

void DismissAnimationBehaviour::Dismiss() {
    if (std::exchange(sliding_, true)) return;
    tween::CompleteAll(GetNode());  // A node that is still arriving is not yet at its place.
    restPosition_ = GetNode().Position();
    slide_ = tween::MoveY(GetNode(), restPosition_.y + goOutOffset, animationDuration)
                 .SetEase(animationEase)
                 .OnComplete(*this, [this] {
                     // Clears sliding_ and restores the position before the node goes inactive.
                     EndSlide();
                     if (deactivateGameObjectOnFinish) GetNode().SetActive(false);
                 });
}

void DismissAnimationBehaviour::EndSlide() {
    if (!std::exchange(sliding_, false)) return;
    slide_.Kill();
    GetNode().SetPosition(restPosition_);
}
