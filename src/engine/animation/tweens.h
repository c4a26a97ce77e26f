#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/graphic.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"

// The usual tweens. Each starts from the value that it finds, and has its first argument as its target.
namespace engine::tween {

// From what `get` answers at the start to `to`, for any value with +, - and * float.
template <class T, class Get, class Set>
Tween To(const Object& target, Get get, Set set, T to, float duration) {
    return {target, duration, [=] { return [=, from = T(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; }};
}

template <class T, class Set>
Tween Value(const Object& target, T from, T to, float duration, Set set) {
    return To(
        target, [from] { return from; }, std::move(set), to, duration);
}

Tween Move(Node& node, Vec2 to, float duration);
Tween MoveX(Node& node, float to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween MoveInWorld(Node& node, Vec2 to, float duration);
// Smoothly through the points, which are world positions.
Tween PathInWorld(Node& node, std::vector<Vec2> points, float duration);
Tween Scale(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, float to, float duration);
Tween Resize(Node& node, Vec2 to, float duration);
Tween Rotate(Node& node, float toDegrees, float duration);  // By the shortest way.
Tween RotateBy(Node& node, float degrees, float duration);
Tween Tint(Graphic& graphic, Color to, float duration);
Tween Fade(Graphic& graphic, float toAlpha, float duration);
Tween Fade(CanvasGroup& group, float toAlpha, float duration);

// `vibrato` jolts a second, each turned from the last by a half turn and up to `randomness` degrees, dying away.
struct Shake {
    float duration = 0.3f;
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};
Tween ShakeScale(Node& node, Shake shake);
Tween ShakePosition(Node& node, Shake shake);
Tween ShakeRotation(Node& node, Shake shake);

// Swells by `amount` of its scale and settles back.
Tween Punch(Node& node, float amount, float duration);

}  // namespace engine::tween
