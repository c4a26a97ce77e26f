/*
 * Converts cheat arguments between typed values and the pair of type name and text that a call
 * carries. ShortTypeName derives the name from the alternative that the variant holds, and
 * ParseCheatValue picks the parser from the full name.
 */
#include "framework/cheats/registry/cheat_value.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace OrvelFramework::Cheats {

std::string ShortTypeName(const CheatValue& value) {
    // In the order of CheatValue's alternatives: an int has index 3, hence "Int32". The assertion
    // below checks the count, not the order.
    static constexpr const char* kNames[]{"String", "Boolean", "Single", "Int32", "Double", "DateTime"};
    static_assert(std::size(kNames) == std::variant_size_v<CheatValue>);
    return kNames[value.index()];
}

std::string FullTypeName(std::string_view shortName) {
    return "System." + std::string(shortName);
}

std::string CheatValueText(const CheatValue& value) {
    return std::visit([](const auto& held) { return engine::ToText(held); }, value);
}

std::optional<CheatValue> ParseCheatValue(std::string_view fullTypeName, std::string_view text) {
    if (fullTypeName == "System.String") return std::string(text);
    if (fullTypeName == "System.Boolean") return engine::ParseBool(text);
    // Commas count as group separators and are dropped: "1,234.5" is read as "1234.5", and "1,5"
    // as "15". Int32 texts keep theirs.
    if (fullTypeName == "System.Single") return engine::ParseFloat(engine::Replace(text, ",", ""));
    if (fullTypeName == "System.Int32") return engine::ParseInt(text);
    if (fullTypeName == "System.Double") return engine::ParseDouble(engine::Replace(text, ",", ""));
    if (fullTypeName == "System.DateTime") return engine::DateTime::Parse(engine::Trim(text));
    return std::nullopt;
}

}  // namespace OrvelFramework::Cheats
