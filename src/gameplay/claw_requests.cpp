/*
 * Turns calls from the rest of the game into entities in the shared game context, where the
 * reactive systems pick them up. ResetMinigames is the exception: it calls the controllers in the
 * scene directly.
 */
#include "gameplay/claw_requests.h"

#include "engine/scene/scenes.h"
#include "foundation/player/player_manager.h"
#include "gameplay/controllers/claw_game_controller.h"
#include "gameplay/entities/contexts.h"

namespace claw_requests {
namespace {

Context& Game() {
    return *Contexts::sharedInstance().game;
}

}  // namespace

bool IsListening() {
    // ClawGameController raises this flag right after it has initialised its systems, so a set
    // flag means that they exist.
    return Contexts::sharedInstance().input->isDAOReady();
}

void ResetContent() {
    // The old items must not be saved as the machine's in the meantime.
    if (const Ref<PlayerManager> player = PlayerManager::Instance()) player->ForgetItemsInTheMachine();
    Game().CreateEntity().IsResetContent(true);
}

void SpawnContent() {
    Game().CreateEntity().IsSpawnContent(true);
}

void CreatePlayer(std::string templatePath) {
    Game().CreateEntity().AddCreatePlayer(std::move(templatePath));
}

void FloatingMessage(std::string text, std::optional<float> lifetime) {
    const EntityPtr claw = Game().playerEntity();
    if (!claw) return;
    Entity& message = Game().CreateEntity();
    message.AddPrefabName("UI/FloatingMessage").IsCanvasElement(true);
    message.AddText(std::move(text)).AddTargetEntityId(claw->entityId().value);
    // Without a lifetime, nothing here limits how long the bubble stays.
    if (lifetime) message.AddLifeTime(*lifetime);
}

void ResetMinigames() {
    for (const char* path : {"/GameController", "/GameMimicController"}) {
        // A missing node, or one without the controller, is skipped.
        const Ref<Node> node = engine::scenes::Find(path);
        if (const auto controller = node ? node->Get<ClawGameController>() : nullptr) controller->ResetMinigame();
    }
}

}  // namespace claw_requests
