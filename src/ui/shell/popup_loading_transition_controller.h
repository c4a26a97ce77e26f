#pragma once

#include <functional>

#include "engine/prelude.h"
#include "ui/popups/popup_base_controller.h"

// The curtain that closes and opens around a change of scene.
class PopupLoadingTransitionController : public PopupBaseController {
public:
    Ref<Node> transitionInContainer;
    Ref<Node> transitionOutContainer;
    float waitingTime = 0.25f;

    void Init(std::function<void()> onIn, std::function<void()> onOut);
    void DoTransitionInAnimation() { ShowContainer(true); }
    void DoTransitionOutAnimation() { ShowContainer(false); }
    // In, then out, each followed after `waitingTime` by its callback.
    void DoAllAnimations() { StartRoutine(PlayBoth()); }

private:
    void ShowContainer(bool in);
    Routine PlayBoth();

    std::function<void()> onTransitionIn;
    std::function<void()> onTransitionOut;
};
