#pragma once

#include "engine/prelude.h"

// The template of the framework's popup "CheatsPopup".
void BuildCheatsPopup(Node& node);
