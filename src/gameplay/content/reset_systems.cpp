/*
 * Resets the machine in two steps joined by a timed entity: the first disables the floor's
 * collider so that the old items fall, and the second, once the IsReseting entity is gone, enables
 * it and destroys them.
 */
#include "gameplay/content/reset_systems.h"

#include "foundation/player/player_manager.h"
#include "gameplay/claw/held_items.h"

namespace {

constexpr float kResetSeconds = 1;

void Dispose(Entity& item) {
    // Without the Item flag, the old items drop out of what GetItems lists and of the payout's
    // group.
    item.IsItem(false).IsDisposeItem(true);
    // A piñata that falls out does not burst.
    if (item.hasOnDestroyVfx()) item.RemoveOnDestroyVfx();
    // One that was loaded in this very pass is never shown.
    if (!item.hasView()) item.IsDestroy(true);
    // A sleeping body could otherwise stay in place after its floor is gone.
    if (item.hasRigidBody2D()) item.rigidBody2D().value->WakeUp();
}

}  // namespace

void DeactivateMachineColliderSystem::React(const Entities& requests) {
    PlayerManager::Instance()->SaveAllowed = false;
    _collider->SetEnabled(false);
    for (const EntityPtr& request : requests) request->IsDestroy(true);
    ReleaseHeldItems(Game());
    for (const EntityPtr& item : Game().GetGroup(GameMatcher::Item)->GetEntities()) Dispose(*item);
    Game().CreateEntity().IsIsReseting(true).AddLifeTime(kResetSeconds);
    Game().CreateEntity().IsSpawnContent(true).IsDestroy(true);
}

void ActivateMachineColliderSystem::React(const Entities&) {
    _collider->SetEnabled(true);
    for (const EntityPtr& item : Game().GetGroup(GameMatcher::DisposeItem)->GetEntities()) item->IsDestroy(true);
}
