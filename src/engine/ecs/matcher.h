#pragma once

#include "engine/ecs/entity.h"

namespace engine::ecs {

// Picks entities by the components that they carry.
struct Matcher {
    ComponentMask allOf = 0;
    ComponentMask anyOf = 0;

    constexpr bool Matches(ComponentMask mask) const {
        return (mask & allOf) == allOf && (anyOf == 0 || (mask & anyOf) != 0);
    }
    constexpr bool Watches(int index) const { return ((allOf | anyOf) & MaskOf(index)) != 0; }
    bool operator==(const Matcher&) const = default;
};

// Both combine matchers of single components.
template <class... Matchers>
constexpr Matcher AllOf(const Matchers&... matchers) {
    return {.allOf = (matchers.allOf | ...)};
}

template <class... Matchers>
constexpr Matcher AnyOf(const Matchers&... matchers) {
    return {.anyOf = (matchers.allOf | ...)};
}

}  // namespace engine::ecs
