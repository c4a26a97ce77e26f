#pragma once

#include "engine/prelude.h"

// A puzzle's picture, which comes alive when the puzzle is complete.
class PuzzleIllustrationController : public Component {
public:
    void EnableAnimation(bool shouldEnable, bool showConfetti) {
        animator->SetEnabled(shouldEnable);
        confetti->SetActive(showConfetti);
    }

    Ref<Animator> animator;
    Ref<Node> confetti;

    // The confetti is for the moment of completion, not for every later look.
    void OnEnable() override { confetti->SetActive(false); }
};
