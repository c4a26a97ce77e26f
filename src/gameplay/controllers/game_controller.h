#pragma once

#include "engine/physics/physics.h"
#include "gameplay/controllers/claw_game_controller.h"

// The whole claw game, on the machine scene's root node "GameController".
class GameController : public ClawGameController {
public:
    Ref<engine::BoxCollider> _collider;  // The floor, which a reset opens.
    Ref<Node> _canvasElementsContainer;
    engine::physics::Layers _usableItemsMask;

protected:
    std::unique_ptr<engine::ecs::Systems> createSystems(Contexts& contexts) override;
};
