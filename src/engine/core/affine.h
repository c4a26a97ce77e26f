#pragma once

#include "engine/core/math.h"

namespace engine {

// A 2D transform: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
        return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
    }

    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    // A collapsed transform has no inverse; it answers one that maps every point to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    // The upright box around a transformed rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
        const Vec2 centre = Point(rect.Centre());
        return {centre - reach, centre + reach};
    }
};

}  // namespace engine
