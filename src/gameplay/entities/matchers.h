/*
 * Expands each component list into one compile-time matcher per component, named after it; the
 * macro finds the component's id through the Ids alias, which is why each struct must declare its
 * own before the expansion.
 */
#pragma once

#include "engine/ecs/matcher.h"
#include "gameplay/entities/component_ids.h"

#define COMPONENT_MATCHER(Kind, Name, name, Type) \
    static constexpr engine::ecs::Matcher Name{.allOf = engine::ecs::MaskOf(Ids::Name)};

// One matcher a component: GameMatcher::Item. Combine them with AllOf and AnyOf.
struct GameMatcher {
    using Ids = GameComponentIds;
    GAME_COMPONENTS(COMPONENT_MATCHER)
};

struct InputMatcher {
    using Ids = InputComponentIds;
    INPUT_COMPONENTS(COMPONENT_MATCHER)
};

struct PoolsMatcher {
    using Ids = PoolsComponentIds;
    POOLS_COMPONENTS(COMPONENT_MATCHER)
};

#undef COMPONENT_MATCHER
