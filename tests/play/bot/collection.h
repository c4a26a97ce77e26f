#pragma once

#include <string>

#include "foundation/data/rows/collectibles.h"

// How far the player's collection has come.
namespace collection {

std::string WorldId(int world);
int Toys();
int CompletePuzzles();  // With every piece turned over.
bool HasEveryEggToy();
// Whether the world's eggs still hold toys or puzzle pieces.
bool HasMoreToGive(const std::string& machineId);
Rows<Hat> MissingHats();  // But for those sold for money.

}  // namespace collection
