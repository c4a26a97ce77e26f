/*
 * Sets up the contexts, builds the systems once initialisation is done, and runs them each frame.
 * Saving is blocked on creation and again on a reset, until the machine's items are back.
 * ResetMinigame takes everything apart in a fixed order, in which each step relies on what the
 * later ones remove.
 */
#include "gameplay/controllers/claw_game_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "gameplay/claw/held_items.h"
#include "gameplay/entities/contexts.h"
#include "gameplay/views/entity_link.h"
#include "gameplay/views/view_controller.h"

namespace {

// While the contexts do not hold the machine's items, a save would record an empty machine.
void KeepSavedItems() {
    if (const Ref<PlayerManager> player = PlayerManager::Instance()) player->SaveAllowed = false;
}

}  // namespace

void ClawGameController::OnCreate() {
    _contexts = &Contexts::sharedInstance();
    _contexts->SetAllContexts();
    EntityIndexContextExtensions::AddEntityIndices(*_contexts);
    KeepSavedItems();
}

void ClawGameController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        _contexts->game->SetCanvas(_canvas);
        _systems = createSystems(*_contexts);
        _systems->Initialize();
        // Raised after Initialize, because loading the saved items is a reaction to this flag.
        _contexts->input->CreateEntity().IsDAOReady(true);
    });
}

void ClawGameController::OnFrame() {
    // Frames can pass before the ready callback has made the systems.
    if (!_systems) return;
    _systems->Execute();
    _systems->Cleanup();
}

void ClawGameController::OnDestroy() {
    if (_systems) _systems->TearDown();
}

void ClawGameController::ResetMinigame() {
    KeepSavedItems();
    ReleaseHeldItems(*_contexts->game);
    for (const EntityPtr& entity : _contexts->game->GetGroup(GameMatcher::View)->GetEntities()) {
        const Ref<ViewController> view = entity->view().value;
        // Links are undone while the entities still exist, since the link is what leads from a
        // node to its entity.
        if (view && EntityLinkExtension::GetEntity(view->GetNode())) EntityLinkExtension::Unlink(view->GetNode());
    }
    for (Context* context : _contexts->allContexts()) context->DeactivateAndRemoveEntityIndices();
    for (Context* context : _contexts->allContexts()) context->ClearGroups();
    if (_systems) {
        _systems->ClearReactiveSystems();
        _systems->DeactivateReactiveSystems();
    }
    // Comes last, when groups and reactive systems have been shut down and no longer respond to
    // the entities that go.
    for (Context* context : _contexts->allContexts()) context->Reset();
}
