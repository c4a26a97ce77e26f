#pragma once

#include "engine/prelude.h"
#include "ui/shell/popup_loading_transition_controller.h"

// Closes the curtain as soon as the overlay scene is there, and opens it when told.
class LoadingAnimationController : public Component {
public:
    // How long a transition waits for the curtain.
    static constexpr float kCloseSeconds = 0.29f;
    static constexpr float kOpenSeconds = 0.69f;

    void DoTransitionOutAnimation() { transitionController->DoTransitionOutAnimation(); }

    void OnEnable() override {
        transitionController->Init([] {}, [] {});
    }
    void OnStart() override { transitionController->DoTransitionInAnimation(); }

    Ref<PopupLoadingTransitionController> transitionController;
};
