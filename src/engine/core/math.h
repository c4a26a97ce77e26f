/*
 * Supplies the vector aliases, angle helpers and box types for geometry. Public angles are in
 * degrees and are turned into radians just before the trigonometric calls.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Everywhere in the engine y points up, and angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float Degrees(float radians) {
    return radians * 180 / kPi;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Does not clamp `t`, so that eases can overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// A unit vector: 0 points right and 90 points up.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// The shortest turn from one angle to another, in -180..180.
inline float AngleBetween(float from, float to) {
    // The remainder is taken from the nearest multiple of 360, so from 350 to 10 the difference of
    // -340 becomes 20. A half turn may come out with either sign.
    return std::remainder(to - from, 360.0f);
}

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    // (0, 0) gives `min` and (1, 1) gives `max`; fractions beyond these land outside.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    // A box without width or height counts as empty, as does an inverted one.
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Edges belong to the box, so neighbours that touch both contain the shared edge.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    // Boxes that lie apart give an inverted result that IsEmpty reports: 0..1 and 2..3 give min 2
    // and max 1.
    Rect Overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
    bool operator==(const Margins&) const = default;
};

}  // namespace engine
