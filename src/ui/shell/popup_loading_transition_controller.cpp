/*
 * Swaps two containers so that one is active at a time, and plays both phases in one routine with
 * optional callbacks.
 */
#include "ui/shell/popup_loading_transition_controller.h"

void PopupLoadingTransitionController::Init(std::function<void()> onIn, std::function<void()> onOut) {
    onTransitionIn = std::move(onIn);
    onTransitionOut = std::move(onOut);
}

void PopupLoadingTransitionController::ShowContainer(bool in) {
    transitionInContainer->SetActive(in);
    transitionOutContainer->SetActive(!in);
}

Routine PopupLoadingTransitionController::PlayBoth() {
    DoTransitionInAnimation();
    co_await Seconds(waitingTime);
    // Runs while the first container still shows: with a wait of 0.25, at about 0.25 seconds, and
    // the other callback at about 0.5.
    if (onTransitionIn) onTransitionIn();
    DoTransitionOutAnimation();
    co_await Seconds(waitingTime);
    if (onTransitionOut) onTransitionOut();
}
