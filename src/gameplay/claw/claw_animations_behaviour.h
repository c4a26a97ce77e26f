/*
 * Shows the claw's current phase as an animation. Init fetches the animator and then registers
 * this object for four phases on a child entity of the claw's; from then on each phase callback
 * plays one clip.
 */
#pragma once

#include "gameplay/views/base_behaviour.h"

// Opens and closes the prongs, through the animator on the claw's root.
class ClawAnimationsBehaviour : public BaseBehaviour,
                                public IGrabbingPhaseListener,
                                public IFallingPhaseListener,
                                public IMovingPhaseListener,
                                public IInteractingPhaseListener {
public:
    // These names go to Play() exactly as written, including the small "h" in the last one.
    static constexpr char kIdle[] = "Claw_01_Idle";
    static constexpr char kOpen[] = "Claw_01_Open";
    static constexpr char kClose[] = "Claw_01_Close";
    static constexpr char kHolding[] = "Claw_01_holding";

    void GrabbingPhase() override { _animator->Play(kClose); }
    void FallingPhase() override { _animator->Play(kOpen); }
    void MovingPhase() override { _animator->Play(kIdle); }
    void InteractingPhase() override { _animator->Play(kHolding); }

protected:
    void Init() override;

private:
    Ref<Animator> _animator;
};
