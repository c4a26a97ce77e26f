#pragma once

#include "engine/prelude.h"

// Fades the canvas group on its node. A new fade replaces a running one.
class FadeCanvasGroupBehaviour : public Component {
public:
    static constexpr float defaultFadeDuration = 0.3f;

    float fadeInDuration = defaultFadeDuration;
    float fadeOutDuration = defaultFadeDuration;
    bool manageActivation = true;  // The node is inactive while faded out.

    // A duration of 0 or more is kept for later fades too.
    void DoFadeIn(float overrideDuration = -1);
    void DoFadeOut(float overrideDuration = -1);
    // A value between 0 and 1 always takes the fade-out duration.
    void DoFade(float customFadeValue, float overrideDuration = -1);

private:
    Tween FadeTo(float alpha, float duration);

    Tween fade_;
};
