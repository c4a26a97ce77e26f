/*
 * Sets the completed mark when initialization is ready, and turns it on later when a collection is
 * completed.
 */
#include "screens/worlds/world_completed_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "progression/machines/machine_manager.h"

void WorldCompletedController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        const PlayerManager& player = *PlayerManager::Instance();
        MachineManager& machines = *MachineManager::Instance();
        machines.OnMachineCollectionCompleted.Subscribe(*this, &WorldCompletedController::DisplayCompletedStuff);
        // Needs both the puzzles and the toy collection; if either is unfinished, this hides the
        // mark.
        DisplayWorldCompleted(player.AreAllPuzzleCompletedForMachine() &&
                              machines.IsMachineCollectionCompleted(player.GetCurrentMachine(), false));
    });
}
