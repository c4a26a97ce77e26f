#pragma once

#include <vector>

#include "foundation/player/item_data.h"

class Context;
class Entity;
struct Coin;
struct Egg;
struct Gem;
struct Pinata;

// Makes the machine's items, and tells what the machine holds.
namespace ItemsHelper {

// The context is always the Game context.
Entity& CreateEgg(const Egg& egg, Context& context);
Entity& CreateCoin(const Coin& coin, Context& context);
Entity& CreateGem(const Gem& gem, Context& context);
Entity& CreatePinata(const Pinata& pinata, Context& context);

// The items now in the machine, with their poses. A piñata that is being tapped has no type.
std::vector<ItemData> GetItems();

}  // namespace ItemsHelper
