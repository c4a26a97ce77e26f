#pragma once

#include "foundation/data/rows/machines.h"

// Every May the world at the head of the list is cheap.
namespace world_sale {

inline constexpr int kMonth = 5;
inline constexpr int kGems = 30;

bool Includes(const Machine& machine);
// In gems, today.
int PriceOf(const Machine& machine);

}  // namespace world_sale
