#pragma once

#include <string>

#include "engine/prelude.h"

// Drives the heroine's face.
class SmileManager : public Component {
public:
    Ref<Animator> smileAnimator;

    // "Success", "Failed" or "Grabbing".
    void NextAction(const std::string& value) {
        if (smileAnimator) smileAnimator->SetTrigger(value);
    }
};
