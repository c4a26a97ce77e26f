#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/date_time.h"

namespace OrvelFramework::Cheats {

// An argument of a cheat. These are all the types that a cheat may take.
using CheatValue = std::variant<std::string, bool, float, int, double, engine::DateTime>;

// The names by which the cheats server knows a value's type: "Int32" and "System.Int32".
std::string ShortTypeName(const CheatValue& value);
std::string FullTypeName(std::string_view shortName);

std::string CheatValueText(const CheatValue& value);
// Nothing for an unknown type, or a text that is not of it.
std::optional<CheatValue> ParseCheatValue(std::string_view fullTypeName, std::string_view text);

}  // namespace OrvelFramework::Cheats
