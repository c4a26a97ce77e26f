#pragma once

#include "foundation/data/rows/eggs.h"
#include "foundation/data/rows/machine_items.h"

// What a machine is to be filled with. A row stands once for each time it was drawn.
struct MachineItemsData {
    Rows<Egg> eggs;
    Rows<Coin> coins;
    Rows<Gem> gems;
    Rows<Pinata> pinatas;
};

struct ItemManager {
    // Weighted draws from the current machine's content. A piñata that the player has not earned yet leaves a gap.
    static MachineItemsData GetItemsForMachine(int amount);
    // Draws with equal chance among a machine's "COIN" or "GEM" rows of every tier.
    static MachineItemsData GetItemsForMachineByType(int amount, const std::string& machineId, const std::string& type);
};
