/*
 * Leads to the world select scene, on the world last shown or on a given one. The public entries
 * all end in GoToWorldSelectorScene.
 */
#include "screens/worlds/world_selector_button_controller.h"

#include "foundation/data/rows/machines.h"
#include "foundation/player/player_manager.h"
#include "services/transitions/scene_names.h"
#include "services/transitions/transition_scene_manager.h"
#include "ui/badges/notify_controller.h"

void WorldSelectorButtonController::OnGoToWorldDirectlyTap() {
    const Machine* highest = Machine::GetMachineByUnlockToys();
    // With no machine found for the player's toys, the first world is used.
    GoToSpecificWorld(highest ? highest->id : Machine::kFirstId);
}

void WorldSelectorButtonController::GoToSpecificWorld(const std::string& machineId) {
    // Set before leaving, because the world select screen opens on this world.
    PlayerManager::Instance()->SetCurrentMachineToDisplay(machineId);
    GoToWorldSelectorScene();
}

void WorldSelectorButtonController::GoToWorldSelectorScene() {
    if (nc) nc->OnClick();
    TransitionSceneManager::Instance()->DoTransitionToScene(scene_names::kWorldSelector);
    PlayerManager::Instance()->SavePlayer();
}
