#pragma once

#include "gameplay/controllers/claw_game_controller.h"

class CurrenciesController;

// The whole claw game, on the machine scene's root node "GameController".
class GameController : public ClawGameController {
public:
    Ref<BoxCollider2D> _collider;  // The floor, which a reset opens.
    Ref<Node> _canvasElementsContainer;
    LayerMask _usableItemsMask{};
    Ref<CurrenciesController> _currenciesController;

protected:
    std::unique_ptr<engine::ecs::Systems> createSystems(Contexts& contexts) override;
};
