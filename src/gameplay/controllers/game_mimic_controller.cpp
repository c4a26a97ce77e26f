/*
 * Builds the short list that creates the claw, gives it a view and puts it in place, without the
 * movement, phase, reward and notify systems of a full game.
 */
#include "gameplay/controllers/game_mimic_controller.h"

#include "gameplay/claw/claw_creation_systems.h"
#include "gameplay/systems/emit_input_system.h"
#include "gameplay/systems/lifetime_systems.h"
#include "gameplay/views/effect_systems.h"
#include "gameplay/views/view_systems.h"

// The spawn point serves twice, as the container for views and as the claw's place. It is
// dereferenced here, so it must be set before this call.
std::unique_ptr<engine::ecs::Systems> GameMimicController::createSystems(Contexts& contexts) {
    auto systems = std::make_unique<engine::ecs::Systems>("Systems");
    systems->Add<EmitInputSystem>(contexts)
        .Add<CreatePlayerSystem>(contexts)
        .Add<AddViewSystem>(contexts, *_clawSpawnPoint, true)
        .Add<PlaceClawInSpawnPointSystem>(contexts, _clawSpawnPoint)
        .Add<RenderPositionSystem>(contexts)
        .Add<OnUseVfxSystem>(contexts)
        .Add<DestroyViewSystem>(contexts)
        .Add<DestroyEntitySystem>(contexts);
    return systems;
}
