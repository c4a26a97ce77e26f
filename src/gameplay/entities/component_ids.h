/*
 * Gives each context a struct with its component ids and the matching name and type tables, which
 * component_ids.cpp fills. The ids sit inside the struct, so that Game and Input can both have a
 * ViewportPosition.
 */
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "gameplay/entities/component_list.h"

#define COMPONENT_ID(Kind, Name, name, Type) Name,
// The enum counts from 0, so TotalComponents, placed last, is the number of rows: Pools has
// Destroy 0, EntityId 1 and a total of 2.
#define COMPONENT_ID_TABLE(Table, COMPONENTS)                           \
    struct Table {                                                      \
        enum : int { COMPONENTS(COMPONENT_ID) TotalComponents };        \
        static const std::vector<std::string> componentNames;           \
        static const std::vector<const std::type_info*> componentTypes; \
    }

// The index of each component in its context: GameComponentIds::Canvas.
COMPONENT_ID_TABLE(GameComponentIds, GAME_COMPONENTS);
COMPONENT_ID_TABLE(InputComponentIds, INPUT_COMPONENTS);
COMPONENT_ID_TABLE(PoolsComponentIds, POOLS_COMPONENTS);

#undef COMPONENT_ID_TABLE
#undef COMPONENT_ID
