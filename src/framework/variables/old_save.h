#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace Brasswick::OrvelFramework {

// The older form of the store. As an asset it says which Guid each old variable has now; as a save it holds values.
struct OldSave {
    static constexpr const char* kResourcePath = "SaveManager/Collections";

    struct Variable {
        std::string defaultData;  // In a save: the value.
        std::string idData;       // In the asset: the Guid.
    };
    using Variables = engine::OrderedMap<std::string, Variable>;

    // Throws engine::JsonError.
    static OldSave Parse(std::string_view json);
    std::string Describe() const;

    engine::OrderedMap<std::string, Variables> DataBase;  // By collection.
};

struct OldSaveParser {
    // Copies the values of an old save into the store. Answers false, having copied nothing, when it is unreadable.
    static bool OnParse(std::string_view json, const OldSave& OldSaveCollection);
};

}  // namespace Brasswick::OrvelFramework
