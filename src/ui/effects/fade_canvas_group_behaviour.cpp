/*
 * Fades the alpha of the node's canvas group and, with manageActivation set, ties the node's
 * active state to it. The public methods all go through FadeTo, which kills the previous fade so
 * that two never write the alpha at once.
 */
#include "ui/effects/fade_canvas_group_behaviour.h"

#include "ui/util/util.h"

void FadeCanvasGroupBehaviour::DoFadeIn(float overrideDuration) {
    if (overrideDuration >= 0) fadeInDuration = overrideDuration;
    if (manageActivation) GetNode().SetActive(true);
    FadeTo(1, fadeInDuration);
}

void FadeCanvasGroupBehaviour::DoFadeOut(float overrideDuration) {
    if (overrideDuration >= 0) fadeOutDuration = overrideDuration;
    // Deactivation waits for the end of the fade; done earlier, it would hide the node at once.
    FadeTo(0, fadeOutDuration).OnComplete(*this, [this] {
        if (manageActivation) GetNode().SetActive(false);
    });
}

void FadeCanvasGroupBehaviour::DoFade(float customFadeValue, float overrideDuration) {
    if (customFadeValue == 0) {
        DoFadeOut(overrideDuration);
    } else if (customFadeValue == 1) {
        DoFadeIn(overrideDuration);
    } else {
        FadeTo(customFadeValue, fadeOutDuration);
    }
}

Tween FadeCanvasGroupBehaviour::FadeTo(float alpha, float duration) {
    fade_.Kill();
    const Ref<CanvasGroup> theCanvas = Util::AddUniqueComponent<CanvasGroup>(GetNode());
    return fade_ = tween::Fade(*theCanvas, alpha, duration);
}
