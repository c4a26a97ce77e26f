#pragma once

struct PlayerData;

// Brings numbers that no play could have reached back into their range, with a warning for each, so that the game can
// count on from them.
void RepairRecord(PlayerData& record);
