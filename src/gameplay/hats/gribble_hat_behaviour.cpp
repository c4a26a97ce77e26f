/*
 * Creates a game entity for the figure once its view controller raises OnInit, and turns taps into
 * Use on that entity.
 */
#include "gameplay/hats/gribble_hat_behaviour.h"

#include "gameplay/entities/contexts.h"
#include "gameplay/views/entity_link.h"
#include "gameplay/views/view_controller.h"

void GribbleHatBehaviour::OnEnable() {
    _viewController->OnInit.Subscribe(*this, &GribbleHatBehaviour::Init);
}

void GribbleHatBehaviour::OnDisable() {
    if (_viewController) _viewController->OnInit.Unsubscribe(*this);
}

void GribbleHatBehaviour::Init() {
    const EntityPtr claw = EntityLinkExtension::GetEntity(_viewController->GetNode());
    _entity = Contexts::sharedInstance().game->CreateEntity().Retain();
    // The parent id lets DestroyEntityChildsSystem flag this entity when its parent is flagged
    // Destroy.
    _entity->IsInteractable(true).AddOnUseRewardId("REWARD_01").AddParentEntityId(claw->entityId().value);
}

void GribbleHatBehaviour::OnPointerDown(const Pointer&) {
    // The Cooldown component is the lock: while it is present, taps neither mark a use nor raise
    // onUsed.
    if (IsAnyPopupOpen() || !_entity || !_entity->IsAlive() || _entity->hasCooldown()) return;
    _entity->IsUse(true).ReplacePosition(GetNode().WorldPosition()).AddCooldown(_cooldown);
    onUsed.Raise();
}
