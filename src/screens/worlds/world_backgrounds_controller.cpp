/*
 * Creates the worlds' backgrounds once initialization is ready, then fades one in and the others
 * out whenever the selected world changes.
 */
#include "screens/worlds/world_backgrounds_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "screens/worlds/world_list.h"

void WorldBackgroundItemController::DoTransition(bool isCurrent) {
    // Stops a fade still under way, so that two do not pull on the same group.
    tween::KillAll(*canvasGroup);
    tween::Fade(*canvasGroup, isCurrent ? 1 : 0, transitionDuration);
}

void WorldBackgroundsController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        for (const Machine* world : WorldsToShow()) {
            const Template background(world->worldBackgroundPrefab);
            if (const auto item = background.Instantiate<WorldBackgroundItemController>(GetNode()))
                backgroundsByMachineId[world->id] = item;
        }
        SelectMachineBackground(PlayerManager::Instance()->GetCurrentMachineToDisplay());
    });
}

void WorldBackgroundsController::SelectMachineBackground(const std::string& machineId) {
    if (machineId == previousMachineId) return;
    for (const auto& [id, background] : backgroundsByMachineId) background->DoTransition(id == machineId);
    // An id without a background is not remembered, so a call made before they are built cannot
    // make the one in OnStart return early.
    previousMachineId = backgroundsByMachineId.contains(machineId) ? machineId : "";
}
