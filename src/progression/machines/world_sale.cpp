/*
 * Prices a world in gems: kGems while the clock's month is kMonth and the world is an active
 * machine at index 0 of its list, otherwise the machine's own gemsUnlockAmount.
 */
#include "progression/machines/world_sale.h"

#include "platform/clock.h"
#include "progression/machines/machine_manager.h"

namespace world_sale {

bool Includes(const Machine& machine) {
    MachineManager& machines = *MachineManager::Instance();
    return platform::Clock().Now().Month() == kMonth && machines.GetMachineListIndex(machine.id, false) == 0 &&
           machines.IsMachineActive(machine.id);
}

int PriceOf(const Machine& machine) {
    return Includes(machine) ? kGems : machine.gemsUnlockAmount;
}

}  // namespace world_sale
