#pragma once

#include <string>

#include "engine/prelude.h"

// How the machine answers the player. What is missing from the scene is skipped.
namespace feedback {

void PlaySfx(const std::string& name);
// Sets a trigger of the heroine's face.
void Smile(const std::string& trigger);
// Finishes the node's running tweens, then shakes its scale.
void Shake(Node& node, float duration, float strength);

}  // namespace feedback
