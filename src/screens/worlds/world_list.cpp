/*
 * Takes the manager's list of machines and adds the one on display if it is absent; an id that
 * matches no machine adds nothing.
 */
#include "screens/worlds/world_list.h"

#include "engine/core/lists.h"
#include "foundation/player/player_manager.h"
#include "progression/machines/machine_manager.h"

Rows<Machine> WorldsToShow() {
    Rows<Machine> worlds = MachineManager::Instance()->GetAllMachines(false);
    if (const Machine* onDisplay = Machine::GetMachineById(PlayerManager::Instance()->GetCurrentMachineToDisplay()))
        engine::AddUnique(worlds, onDisplay);
    return worlds;
}
