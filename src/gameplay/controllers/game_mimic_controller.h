#pragma once

#include "gameplay/controllers/claw_game_controller.h"

// Shows the claw in her hat, under the spawn point, and nothing else of the game.
// It sits on the world-select scene's root node "GameMimicController".
class GameMimicController : public ClawGameController {
protected:
    std::unique_ptr<engine::ecs::Systems> createSystems(Contexts& contexts) override;
};
