#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace engine::physics {

// Layer names; none means every layer.
using Layers = std::vector<std::string>;

void SetGravity(Vec2 gravity);  // 9.81 downwards at first.
// All layers collide at first. Holds for contacts that begin from now on.
void SetLayersCollide(const std::string& a, const std::string& b, bool collide);

// Nearest to the centre first.
std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, const Layers& layers = {});
std::vector<Ref<Collider>> OverlapPoint(Vec2 point, const Layers& layers = {});

// For the Runtime.
void Step();
void ShowBetweenSteps(float share);

}  // namespace engine::physics
