/*
 * Swaps an image between two colours in a routine that OnEnable starts and StopBlinking ends.
 */
#include "ui/effects/blinking_color_behaviour.h"

void BlinkingColorBehaviour::OnEnable() {
    continueForever = true;
    StartRoutine(Blink());
}

void BlinkingColorBehaviour::StopBlinking() {
    continueForever = false;
    StopAllRoutines();
    tint_.Kill();
    if (imageToBlink) imageToBlink->color = originalColor;
}

Routine BlinkingColorBehaviour::Blink() {
    for (bool lit = true; continueForever; lit = !lit) {
        // The tint takes half of blinkTimer: at 0.5, the colour changes for 0.25 s and holds for
        // 0.25 s.
        tint_ = tween::Tint(*imageToBlink, lit ? blinkColor : originalColor, blinkTimer / 2);
        co_await Seconds(blinkTimer);
    }
    imageToBlink->color = originalColor;
}
