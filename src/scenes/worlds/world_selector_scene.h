#pragma once

#include "engine/prelude.h"

// The wheel of worlds.
void BuildWorldSelectorScene(Node& scene);
