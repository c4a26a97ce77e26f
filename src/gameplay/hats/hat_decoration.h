#pragma once

#include <string>

#include "engine/prelude.h"
#include "services/audio/audio_manager.h"

// A part of a hat that takes taps in its node's rectangle.
class HatDecoration : public TouchTarget {
public:
    bool IsControl() const override { return true; }
    void ShakeSkale();
};

bool IsAnyPopupOpen();
// On the channels for long effects. The empty name plays nothing.
SfxChannel PlayHatSfx(const std::string& name, bool loop = false);
