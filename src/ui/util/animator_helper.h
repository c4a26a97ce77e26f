#pragma once

#include "engine/prelude.h"

struct AnimatorHelper {
    // Leaves the animator switched off in its first pose.
    static void RewindAndStop(Animator& animator) {
        animator.Rebind();
        animator.SetEnabled(false);
    }
};
