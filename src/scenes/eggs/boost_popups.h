#pragma once

#include "engine/prelude.h"

// The popups that sell a boost and that tell of a newly unlocked one.
void BuildBoostPopups(Node& popups);
