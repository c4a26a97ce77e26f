#pragma once

#include "scenes/theme/parts.h"

// Parts that move by themselves.
namespace theme {

// Slowly turning rays, to go behind a prize.
Image& Rays(Node& parent, const At& at, Color tint = kLemon);
// A burst each time its node is activated, and on Play.
ParticleSystem& Confetti(Node& parent, const At& at = {});
// Twinkles all over its place for as long as it is active.
ParticleSystem& Sparkles(Node& parent, const At& at);

// Endless motions for a node that nothing else moves in that way. They rest while the node is inactive.
Animator& Spin(Node& node, float secondsATurn);
Animator& Pulse(Node& node, float amount = 0.05f, float seconds = 1.2f);
Animator& Bob(Node& node, float height = 6, float seconds = 2);

}  // namespace theme
