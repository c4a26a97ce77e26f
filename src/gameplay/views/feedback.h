#pragma once

#include <string>

#include "engine/prelude.h"

// How the machine answers the player.
namespace feedback {

// Sets a trigger of the heroine's face, when the scene has one.
void Smile(const std::string& trigger);
// Finishes the node's running tweens, then shakes its scale.
void Shake(Node& node, float duration, float strength);

}  // namespace feedback
