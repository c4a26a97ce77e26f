#pragma once

#include "engine/prelude.h"

// The bar of hatching slots, and the popup that sells one.
void BuildSlotBar(Node& place, Node& popups);
// The templates of an empty slot in one world's look, and of the egg that goes into any slot.
void BuildSlot(Node& root, const std::string& picture);
void BuildSlotEgg(Node& root);
