#pragma once

#include "engine/prelude.h"

// The questions about an online save that differs from the local one. `canvas` covers the screen, over the popups.
void BuildSaveConflictPopups(Node& popups, Node& canvas);
