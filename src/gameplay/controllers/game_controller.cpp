/*
 * Builds the ordered list of systems that plays the whole game, all of them working on the same
 * Contexts. A pass runs from input, through requests and the turn, to the listener notices and, at
 * the end, effects and destruction. The systems are given no references to one another here: what
 * one of them leaves in the contexts is there for those added after it. Moving an entry can
 * therefore change the pass in which its work is seen.
 */
#include "gameplay/controllers/game_controller.h"

#include "gameplay/claw/claw_creation_systems.h"
#include "gameplay/claw/reward_systems.h"
#include "gameplay/claw/steering_systems.h"
#include "gameplay/claw/use_systems.h"
#include "gameplay/content/content_systems.h"
#include "gameplay/content/reset_systems.h"
#include "gameplay/systems/emit_input_system.h"
#include "gameplay/systems/lifetime_systems.h"
#include "gameplay/systems/notify_systems.h"
#include "gameplay/views/effect_systems.h"
#include "gameplay/views/view_systems.h"

// _canvasElementsContainer is dereferenced while the list is being built, so it must be set before
// this call, whereas _clawSpawnPoint and _collider are handed over as references. Both collider
// systems get the same _collider. The caller owns the returned list.
std::unique_ptr<engine::ecs::Systems> GameController::createSystems(Contexts& contexts) {
    auto systems = std::make_unique<engine::ecs::Systems>("Systems");
    // First, so that what it puts into the contexts reaches the systems below in the same pass and
    // not a frame later.
    systems->Add<EmitInputSystem>(contexts);

    // Requests become entities, which get their views and their places in the same pass.
    systems->Add<CreatePlayerSystem>(contexts)
        .Add<LoadMachineContentSystem>(contexts)
        .Add<DeactivateMachineColliderSystem>(contexts, _collider)
        .Add<ActivateMachineColliderSystem>(contexts, _collider)
        .Add<SpawnMachineContentSystem>(contexts)
        .Add<AddViewSystem>(contexts, *_canvasElementsContainer, false)
        .Add<PlaceClawInSpawnPointSystem>(contexts, _clawSpawnPoint)
        .Add<PlaceItemsInSpawnPointSystem>(contexts);

    // The turn. A piñata is taken back out of destruction after the reward has flagged it.
    systems->Add<UseOnTouchBeganSystem>(contexts, _usableItemsMask)
        .Add<UsePinataSystem>(contexts)
        .Add<OnUseRewardSystem>(contexts)
        .Add<SetFallingPhaseSystem>(contexts)
        .Add<ClawMovementSystem>(contexts)
        .Add<ProcessGrabbedSystem>(contexts)
        .Add<ProcessRewardPhaseSystem>(contexts)
        .Add<ProcessGrabbedPinataSystem>(contexts)
        .Add<FollowTargetSystem>(contexts)
        .Add<RenderPositionSystem>(contexts)
        .Add<SaveMachineContentSystem>(contexts)
        .Add<LifeTimeSystem>(contexts)
        .Add<CooldownSystem>(contexts)
        .Add<ConsumeItemWithUsesSystem>(contexts);

    // The listeners hear of this pass's changes.
    systems->Add<NotifyTouchStationaryListenersSystem>(contexts)
        .Add<NotifyTouchMovedListenersSystem>(contexts)
        .Add<NotifyTouchEndedListenersSystem>(contexts)
        .Add<NotifyGrabButtonPressedListenersSystem>(contexts)
        .Add<NotifyGrabbingPhaseListenersSystem>(contexts)
        .Add<NotifyReturningPhaseListenersSystem>(contexts)
        .Add<NotifyFallingPhaseListenersSystem>(contexts)
        .Add<NotifyMovingPhaseListenersSystem>(contexts)
        .Add<NotifyInteractivePhaseListenersSystem>(contexts)
        .Add<NotifyOnUsedListenersSystem>(contexts)
        .Add<NotifyEggGrabbedListenerSystem>(contexts)
        .Add<NotifyGemGrabbedListenerSystem>(contexts);

    // Last, so that a flagged entity's effects, children and view are dealt with in the pass that flags it.
    systems->Add<OnUseVfxSystem>(contexts)
        .Add<OnDestroyVfxSystem>(contexts)
        .Add<OnInteractableVfxSystem>(contexts)
        .Add<DestroyEntityChildsSystem>(contexts)
        .Add<DestroyViewSystem>(contexts)
        .Add<DestroyEntitySystem>(contexts);
    return systems;
}
