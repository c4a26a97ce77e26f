#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "engine/core/strings.h"

namespace Brasswick::OrvelFramework {

// Reads the object's member of that name, in any letter case, when it has one. Throws engine::JsonError.
template <class Read>
void WithMember(const engine::Json& object, std::string_view name, Read read) {
    engine::json::ForEachMember(object, [&](const std::string& key, const engine::Json& member) {
        if (engine::EqualsIgnoringCase(key, name)) read(member);
    });
}

template <class T>
void ReadMember(const engine::Json& object, std::string_view name, T& value) {
    WithMember(object, name, [&](const engine::Json& member) { engine::ReadJson(member, value); });
}

}  // namespace Brasswick::OrvelFramework
