#include "gameplay/views/fade_over_claw.h"

#include "gameplay/entities/contexts.h"

void FadeOverClaw::OnLateFrame() {
    // From the middle of the column to the heroine's, in world units.
    static const Curve kAlphaByDistance{{0.55f, 0.35f}, {0.9f, 1}};
    const EntityPtr claw = Contexts::sharedInstance().game->playerEntity();
    if (!claw || !claw->hasGrabbingPosition() || !claw->grabbingPosition().value) return;
    const float distance = claw->grabbingPosition().value->WorldPosition().x - GetNode().WorldPosition().x;
    group->alpha = kAlphaByDistance(std::abs(distance));
}
