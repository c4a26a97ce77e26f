/*
 * Builds an endless sequence of four quarter turns on each enable and plays it.
 */
#include "ui/effects/rotate_animation_behaviour.h"

void RotateAnimationBehaviour::OnEnable() {
    objectToRotate->SetRotation(0);
    loop_ = Sequence(*this);
    for (const float angle : {90.0f, 180.0f, 270.0f, 0.0f}) {
        loop_.Append(
            tween::Rotate(*objectToRotate, clockwise ? -angle : angle, rotationDuration).SetEase(Ease::InOutElastic));
        // Fills up the second: a 0.4 s turn gets a 0.6 s pause.
        loop_.AppendInterval(std::max(0.0f, 1 - rotationDuration));
    }
    loop_.SetLoops(Tween::kForever);
    StartRotation();
}
