/*
 * Converts the whole data tree from JSON text and back again.
 */
#include "foundation/data/datamodel.h"

#include "engine/core/json.h"

Datamodel Datamodel::FromJson(std::string_view text) {
    return engine::FromJsonText<Datamodel>(text);
}

std::string Datamodel::ToJson() const {
    return engine::ToJsonText(*this);
}
