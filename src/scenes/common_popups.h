#pragma once

#include "engine/prelude.h"

// The popups that the machine and the world select both have.
void BuildCommonPopups(Node& popups);
