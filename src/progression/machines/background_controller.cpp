/*
 * Waits for initialization, because the current machine comes from the player's data, then
 * instantiates that machine's background under this node; an id without a machine adds nothing.
 */
#include "progression/machines/background_controller.h"

#include "engine/scene/template.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/data/rows/machines.h"
#include "foundation/player/player_manager.h"

void BackgroundController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        machine = Machine::GetMachineById(PlayerManager::Instance()->GetCurrentMachine());
        if (machine) engine::Template(machine->backgroundAssetPath).Instantiate(GetNode());
    });
}
