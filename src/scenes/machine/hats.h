#pragma once

#include "engine/prelude.h"

inline constexpr int kHatCount = 34;

// Puts a hat, with its moving parts, on `head`, a node of the claw `view` that is in the units of her pictures.
void BuildHat(int number, Node& head, Node& view);
