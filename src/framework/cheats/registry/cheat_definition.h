#pragma once

#include "framework/cheats/registry/cheat_method_invoke_info.h"
#include "framework/cheats/server/server_records.h"
#include "framework/variables/variable_operations.h"

namespace OrvelFramework::Cheats {

// Base of the cheat classes. Each has its cheats as static functions, and a `static CheatClass Describe()` that is
// listed in classes/cheat_classes.cpp.
struct CheatDefinition {
    // What a code does: operations on variables first, then calls.
    struct cheat {
        std::vector<Brasswick::OrvelFramework::OperationOnVariable> Variables;
        std::vector<CheatMethodInvokeInfo> Methods;
        ENGINE_FIELDS(Variables, Methods)
    };

    struct jsonMSG {
        std::string json;  // A `cheat`, as a text.
        ENGINE_FIELDS(json)
    };

    using CheatResponse = server::ResponseWith<jsonMSG>;

    struct CheatResponseParser {
        // Nothing for an empty text. Throws engine::JsonError when it is not a JSON object.
        static std::optional<CheatResponse> ParseData(std::string_view text);
    };
};

}  // namespace OrvelFramework::Cheats
