#pragma once

#include "engine/prelude.h"

// Pops a hint arrow in or out.
void PopTutorialArrow(Node& arrow, bool show);
