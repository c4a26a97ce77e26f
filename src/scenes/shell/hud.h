#pragma once

#include "engine/prelude.h"

// The coin and gem counters in a place of 540 x 78. Their icons fly on `overPopups`, a node that covers the screen.
void BuildCurrencyHud(Node& place, Node& overPopups);
