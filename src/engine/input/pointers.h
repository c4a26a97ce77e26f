#pragma once

#include <string_view>
#include <vector>

#include "engine/input/touch_target.h"
#include "engine/render/draw_order.h"

// The one way from a finger to the touch targets. Real fingers have small ids; injected ones pick their own.
// These act at once, inside the call.
namespace engine::pointers {

void Press(int id, Vec2 position);
void Move(int id, Vec2 position);
void Release(int id, Vec2 position);
void Cancel(int id);  // A release that clicks nothing.
void Wheel(Vec2 position, float notches);
void Type(std::string_view text);  // To the selected target.

// The pointer with this id while it is down.
const Pointer* Find(int id);

// Where a pointer, real or injected, was last.
Vec2 LastPosition();

// The frontmost target at a screen point.
Ref<TouchTarget> HitTest(Vec2 position);
Ref<TouchTarget> HitTest(Vec2 position, const std::vector<Placed<TouchTarget>>& targets);

// The target that was pressed last.
Ref<TouchTarget> Selected();
void Select(Ref<TouchTarget> target);

}  // namespace engine::pointers
