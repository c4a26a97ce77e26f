#pragma once

#include "engine/prelude.h"

// The recorder, the reader, the keyboard and the record panel, which stays hidden until a tester asks for it.
void BuildReplaySystem(Node& node);

// The cheat popup's section that shows and hides the panel.
void BuildReplaySection(Node& sections);
