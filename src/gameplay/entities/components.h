/*
 * Makes a struct for each component, with kIndex as its place in its context's tables. The Game
 * list is expanded first, then the rows that only Input has; records are written out at the end.
 */
#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "gameplay/entities/component_ids.h"
#include "gameplay/entities/listeners.h"

class ViewController;

#define FLAG_COMPONENT(Name, Type, Ids)          \
    struct Name##Component {                     \
        static constexpr int kIndex = Ids::Name; \
    };
/* The braces give value a defined start, such as 0 for a float, and require a type that can be
   made without arguments. */
#define VALUE_COMPONENT(Name, Type, Ids)         \
    struct Name##Component {                     \
        static constexpr int kIndex = Ids::Name; \
        Type value{};                            \
    };
/* Expands to nothing, since a row has room for one type and a record has several fields. */
#define RECORD_COMPONENT(Name, Type, Ids)
#define GAME_COMPONENT(Kind, Name, name, Type) Kind##_COMPONENT(Name, Type, GameComponentIds)
#define INPUT_COMPONENT(Kind, Name, name, Type) Kind##_COMPONENT(Name, Type, InputComponentIds)

GAME_COMPONENTS(GAME_COMPONENT)
INPUT_ONLY_COMPONENTS(INPUT_COMPONENT)

#undef FLAG_COMPONENT
#undef VALUE_COMPONENT
#undef RECORD_COMPONENT
#undef GAME_COMPONENT
#undef INPUT_COMPONENT

struct CollisionComponent {
    static constexpr int kIndex = InputComponentIds::Collision;
    std::string emiterId;
    engine::Collision collision;
};

struct SavedPositionComponent {
    static constexpr int kIndex = GameComponentIds::SavedPosition;
    Vec2 position{};
    float rotation = 0;
};
