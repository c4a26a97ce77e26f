/*
 * Plays the opening clip at start, then swaps between the two clips and their sounds at each tap.
 */
#pragma once

#include <string>

#include "gameplay/hats/hat_decoration.h"

// A part that each tap opens or closes.
class HatClickedAnimationBehaviour : public HatDecoration {
public:
    void OnStart() override { _animator->Play(openAnimName); }
    void OnPointerDown(const Pointer&) override {
        if (IsAnyPopupOpen()) return;
        // Flipped first, so clip and sound belong to the state being entered: from true, a tap
        // plays closeAnimName.
        isOpen = !isOpen;
        _animator->Play(isOpen ? openAnimName : closeAnimName);
        PlayHatSfx(isOpen ? sfxNameWhenOpening : sfxNameWhenClosing);
    }

    Ref<Animator> _animator;
    std::string openAnimName;
    std::string closeAnimName;
    std::string sfxNameWhenClosing;
    std::string sfxNameWhenOpening;
    bool isOpen = true;
};
