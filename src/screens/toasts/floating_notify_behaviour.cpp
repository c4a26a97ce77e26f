/*
 * Drives a progress toast: SetProgress updates text and bar, and a press runs the stored action
 * before dismissing.
 */
#include "screens/toasts/floating_notify_behaviour.h"

#include "ui/effects/dismiss_animation_behaviour.h"

void FloatingNotifyBehaviour::OnStart() {
    if (!dismissBehaviour) dismissBehaviour = GetNode().Get<DismissAnimationBehaviour>();
}

void FloatingNotifyBehaviour::SetProgress(int current, int total) {
    // With a total of 5, a current of -1 reads "5 / 5".
    progress_ = {current == -1 ? total : current, total};
    amountText->SetText(fmt::format("{} / {}", progress_.current, total));
    // Before the component runs, the bar waits for OnEnable to move it.
    if (IsRunning()) MoveBar();
}

void FloatingNotifyBehaviour::MoveBar() {
    if (amountCompletedSlider)
        SlideTo(*amountCompletedSlider, progress_.Share(), sliderAnimationDuration).SetEase(sliderEase);
}

void FloatingNotifyBehaviour::OnToastPressed() {
    if (onToastPressed) onToastPressed();
    if (dismissBehaviour) dismissBehaviour->Dismiss();
}
