/*
 * Builds the common tweens from a getter and a setter, or from a function that reads the start
 * value when the tween begins. The closures hold plain references to their node or graphic, and
 * rely on the tween ending with its target. Paths and shakes share Locate, which turns progress
 * into a stretch between two points; the three shakes differ only in the property that they
 * offset.
 */
#include "engine/animation/tweens.h"

#include "engine/core/random.h"

namespace engine::tween {
namespace {

// Tweens one of a node's properties.
template <class T>
Tween Property(Node& node, T (Node::*get)() const, Node& (Node::*set)(T), T to, float duration) {
    return To(
        node, [&node, get] { return (node.*get)(); }, [&node, set](T value) { (node.*set)(value); }, to, duration);
}

template <class T>
Tween Field(Object& owner, T& field, T to, float duration) {
    // The field has to live inside the owner, since only the owner's lifetime is watched.
    return To(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

// The stretch of a list of points in which `t` falls, and how far into it.
std::pair<int, float> Locate(const std::vector<Vec2>& points, float t) {
    // Needs at least two points. Five points make four stretches, so 0.6 gives 2.4: stretch 2, 0.4
    // of the way in. At 1 the clamp gives the last stretch and a fraction of 1 instead of a
    // stretch past the end.
    const int stretches = static_cast<int>(points.size()) - 1;
    const int index = std::clamp(static_cast<int>(t * stretches), 0, stretches - 1);
    return {index, t * stretches - index};
}

Vec2 OnSpline(const std::vector<Vec2>& points, float t) {
    const auto [index, u] = Locate(points, t);
    // The ends stand in for their missing neighbours, so the first and last stretches need no case
    // of their own.
    const auto at = [&](int i) { return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
    const Vec2 a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
    // A Catmull-Rom curve, which is at b when u is 0 and at c when u is 1. Between two lone points
    // at 0 and 1, the middle comes out at 0.5.
    return b + 0.5f * u * (c - a + u * (2.0f * a - 5.0f * b + 4.0f * c - d + u * (3.0f * (b - c) + d - a)));
}

// `begin` answers the function that shows an offset from the resting value.
template <class Begin>
Tween Jolts(Node& node, Shake shake, Begin begin) {
    const int count = std::max(2, static_cast<int>(shake.vibrato * shake.duration));
    std::vector<Vec2> offsets{{0, 0}};
    float angle = random::Cosmetic().Range(0.0f, 360.0f);
    // Makes one jolt fewer than there are stretches, because the path starts and ends at rest. The
    // default 0.3 s at 10 a second gives three stretches and two jolts, at full and at two thirds
    // strength.
    for (int i = 0; i + 1 < count; ++i) {
        offsets.push_back(Direction(angle) * shake.strength * (shake.fadeOut ? 1 - static_cast<float>(i) / count : 1));
        angle += 180 + random::Cosmetic().Range(-shake.randomness, shake.randomness);
    }
    offsets.emplace_back(0, 0);
    const auto start = [=] {
        // Calling begin here reads the resting value when the tween starts, though the jolts were
        // drawn when it was made.
        return [offsets, show = begin()](float t) {
            const auto [index, u] = Locate(offsets, t);
            show(Lerp(offsets[index], offsets[index + 1], Eased(Ease::OutQuad, u)));
        };
    };
    // Each stretch is eased by itself above; the default OutQuad over the whole would crowd the
    // jolts towards the start.
    return Tween(node, shake.duration, start).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Node& node, Vec2 to, float duration) {
    return Property(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween MoveX(Node& node, float to, float duration) {
    return To(
        node, [&node] { return node.Position().x; }, [&node](float x) { node.SetX(x); }, to, duration);
}

Tween MoveY(Node& node, float to, float duration) {
    return To(
        node, [&node] { return node.Position().y; }, [&node](float y) { node.SetY(y); }, to, duration);
}

Tween MoveInWorld(Node& node, Vec2 to, float duration) {
    return Property(node, &Node::WorldPosition, &Node::SetWorldPosition, to, duration);
}

Tween PathInWorld(Node& node, std::vector<Vec2> points, float duration) {
    return {node, duration, [&node, points]() mutable {
                // The path starts where the node is by then. Without any points the position goes
                // in twice, because Locate needs a stretch, and the node stays put.
                points.insert(points.begin(), points.empty() ? 2 : 1, node.WorldPosition());
                return [&node, points](float t) { node.SetWorldPosition(OnSpline(points, t)); };
            }};
}

Tween Scale(Node& node, Vec2 to, float duration) {
    return Property<Vec2>(node, &Node::Scale, &Node::SetScale, to, duration);
}

Tween Scale(Node& node, float to, float duration) {
    return Scale(node, {to, to}, duration);
}

Tween Resize(Node& node, Vec2 to, float duration) {
    return Property(node, &Node::Size, &Node::SetSize, to, duration);
}

Tween Rotate(Node& node, float toDegrees, float duration) {
    return {node, duration, [&node, toDegrees] {
                return [&node, toDegrees, turn = AngleBetween(node.Rotation(), toDegrees)](float t) {
                    // Counts back from the target, so it ends on exactly toDegrees. From 350 to 10
                    // with a turn of 20, it runs from -10 through 0 to 10.
                    node.SetRotation(toDegrees - turn * (1 - t));
                };
            }};
}

Tween RotateBy(Node& node, float degrees, float duration) {
    return {node, duration, [&node, degrees] {
                // Adds degrees without wrapping, so 720 makes two full turns.
                return [&node, degrees, from = node.Rotation()](float t) { node.SetRotation(from + degrees * t); };
            }};
}

Tween Tint(Graphic& graphic, Color to, float duration) {
    // Writes the alpha too, so a Fade on the same graphic at the same time competes with it.
    return Field(graphic, graphic.color, to, duration);
}

Tween Fade(Graphic& graphic, float toAlpha, float duration) {
    return Field(graphic, graphic.color.a, toAlpha, duration);
}

Tween Fade(CanvasGroup& group, float toAlpha, float duration) {
    return Field(group, group.alpha, toAlpha, duration);
}

Tween ShakeScale(Node& node, Shake shake) {
    // The last offset is zero, so the node ends on the scale read at the start.
    return Jolts(node, shake, [&node] { return [&node, rest = node.Scale()](Vec2 by) { node.SetScale(rest + by); }; });
}

Tween ShakePosition(Node& node, Shake shake) {
    return Jolts(node, shake,
                 [&node] { return [&node, rest = node.Position()](Vec2 by) { node.SetPosition(rest + by); }; });
}

Tween ShakeRotation(Node& node, Shake shake) {
    return Jolts(node, shake,
                 [&node] { return [&node, rest = node.Rotation()](Vec2 by) { node.SetRotation(rest + by.x); }; });
}

Tween Punch(Node& node, float amount, float duration) {
    return {node, duration, [&node, amount] {
                return [&node, amount, rest = node.Scale()](float t) {
                    // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so an amount of
                    // 0.2 peaks at 1.2 times the scale. Under the default OutQuad the peak comes
                    // about 29% of the way through.
                    node.SetScale(rest * (1 + amount * 4 * t * (1 - t)));
                };
            }};
}

}  // namespace engine::tween
