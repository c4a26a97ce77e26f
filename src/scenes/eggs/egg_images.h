#pragma once

#include "engine/prelude.h"

// An egg as the interface shows it, able to wobble and to wear its boosts. It fills its parent.
void BuildEggImage(Node& root, const std::string& picture);
