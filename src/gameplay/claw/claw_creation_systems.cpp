/*
 * Creates the player's claw from a template path, at the start from the current hat and later on
 * request. The new entity starts in the moving phase, and once it has a view the second system
 * moves it to the spawn point.
 */
#include "gameplay/claw/claw_creation_systems.h"

#include "foundation/data/rows/collectibles.h"
#include "foundation/player/player_manager.h"
#include "gameplay/claw/held_items.h"
#include "gameplay/views/view_controller.h"

void CreatePlayerSystem::Initialize() {
    const Hat* hat = PlayerManager::Instance()->GetCurrentHatDefinition();
    if (!hat) return engine::log::Error("There is no hat {}", PlayerManager::Instance()->GetCurrentHatId());
    CreateClaw(hat->minigameAsset);
}

void CreatePlayerSystem::React(const Entities& requests) {
    // Every request is used up, but only the last one counts: of two in one batch, the first has
    // no effect.
    for (const EntityPtr& request : requests) request->IsDestroy(true);
    const std::string& wanted = requests.back()->createPlayer().value;

    if (const EntityPtr claw = Game().playerEntity()) {
        // The template is also her id, which no two entities may share.
        if (claw->prefabName().value == wanted) return;
        ReleaseHeldItems(Game());
        // The player flag is dropped at once, so the old claw no longer counts as the player when
        // CreateClaw makes the new one.
        claw->IsPlayer(false).IsDestroy(true);
    }
    CreateClaw(wanted);
}

void CreatePlayerSystem::CreateClaw(const std::string& templatePath) {
    Entity& claw = Game().CreateEntity().IsPlayer(true).AddEntityId(templatePath);
    claw.AddDirection({0, 0}).AddPrefabName(templatePath).IsMovingPhase(true);
}

void PlaceClawInSpawnPointSystem::React(const Entities& claws) {
    const Vec2 spawn = _spawnPoint->WorldPosition();
    for (const EntityPtr& claw : claws) {
        claw->view().value->SetPosition(spawn);
        claw->AddIdlePosition(spawn);
    }
}
