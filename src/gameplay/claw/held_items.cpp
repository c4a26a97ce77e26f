/*
 * Ends every grab, marks for destruction the entities that follow a released item, and sends a
 * claw that waits in the interacting phase back to moving.
 */
#include "gameplay/claw/held_items.h"

#include "gameplay/entities/contexts.h"

void ReleaseHeldItems(Context& game) {
    for (const EntityPtr& item : game.GetGroup(GameMatcher::Grabbed)->GetEntities()) {
        item->IsGrabbed(false).IsInteractable(false);
        for (const EntityPtr& follower : game.GetGroup(GameMatcher::FollowTarget)->GetEntities()) {
            if (follower->targetEntityId().value == item->entityId().value) follower->IsDestroy(true);
        }
    }
    const EntityPtr claw = game.playerEntity();
    if (claw && claw->isInteractingPhase()) claw->IsInteractingPhase(false).IsMovingPhase(true);
}
