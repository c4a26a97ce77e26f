#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

// What the claw machine holds and does now. Points are pixels from the top left.
namespace drive {

struct MachineItem {
    std::string type;  // "Egg", "Coin", "Gem" or "Pinata".
    std::string id;
    Vec2 at{};
};

// "Moving", "Falling", "Grabbing", "Returning", "Reward" or "Interacting"; empty while there is no claw.
std::string ClawPhase();
Vec2 GrabPoint();  // Throws while there is no claw.
std::vector<MachineItem> MachineItems();

}  // namespace drive
