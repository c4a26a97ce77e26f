#pragma once

#include "foundation/data/rows/machines.h"

// The worlds of one visit to the world select, in the wheel's order. The world on display is always among them, so a
// time-limited one can still say that it has ended.
Rows<Machine> WorldsToShow();
