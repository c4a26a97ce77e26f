/*
 * Defines each context's name and type tables from the rows that also make its ids, so entry n of
 * both describes the component with id n: entry 2 of the Input tables is ViewportPosition.
 */
#include "gameplay/entities/component_ids.h"

#include "gameplay/entities/components.h"

#define COMPONENT_NAME(Kind, Name, name, Type) #Name,
// typeid needs the complete struct, hence the include of components.h.
#define COMPONENT_TYPE(Kind, Name, name, Type) &typeid(Name##Component),
#define FILL_TABLE(Table, COMPONENTS)                                                 \
    const std::vector<std::string> Table::componentNames{COMPONENTS(COMPONENT_NAME)}; \
    const std::vector<const std::type_info*> Table::componentTypes {                  \
        COMPONENTS(COMPONENT_TYPE)                                                    \
    }

FILL_TABLE(GameComponentIds, GAME_COMPONENTS);
FILL_TABLE(InputComponentIds, INPUT_COMPONENTS);
FILL_TABLE(PoolsComponentIds, POOLS_COMPONENTS);
