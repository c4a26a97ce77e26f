#pragma once

#include "engine/prelude.h"

// Blinks an image between two colours while it is enabled.
class BlinkingColorBehaviour : public Component {
public:
    Ref<Image> imageToBlink;
    Color originalColor;
    Color blinkColor;
    float blinkTimer = 0.5f;
    bool continueForever = true;

    // Until it is next enabled.
    void StopBlinking();

    void OnEnable() override;
    void OnDisable() override { StopBlinking(); }

private:
    Routine Blink();

    Tween tint_;
};
