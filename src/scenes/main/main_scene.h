#pragma once

#include "engine/prelude.h"

// The claw machine, with all that stands around it.
void BuildMainScene(Node& scene);
