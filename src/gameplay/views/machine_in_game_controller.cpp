/*
 * Once initialisation reports ready, swaps whatever the node holds for an instance of the current
 * machine's cabinet asset; an unknown machine id is logged and leaves the node's children
 * untouched.
 */
#include "gameplay/views/machine_in_game_controller.h"

#include "foundation/player/player_manager.h"
#include "progression/machines/machine_manager.h"

void MachineInGameController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        const std::string& machineId = PlayerManager::Instance()->GetCurrentMachine();
        const Machine* machine = MachineManager::Instance()->GetMachine(machineId);
        if (!machine) return engine::log::Error("There is no machine {}", machineId);
        GetNode().DestroyChildren();
        Template(machine->clawMachineAssetPath).Instantiate(GetNode());
    });
}
