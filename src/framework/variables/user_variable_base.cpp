/*
 * Turns a save text into a list of ids with their values. Single bad entries are left out and
 * counted, whereas a text that cannot be read as a list makes the whole parse return nothing.
 */
#include "framework/variables/user_variable_base.h"

#include <unordered_set>

#include "framework/variables/loose_json.h"

namespace Brasswick::OrvelFramework {
namespace {

std::optional<UserVariableBase> ReadEntry(const engine::Json& entry) {
    UserVariableBase read;
    try {
        ReadMember(entry, "idVariable", read.idVariable);
        ReadMember(entry, "value", read.value);
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
    const auto id = Guid::Parse(read.idVariable);
    // Rebuilt from the parsed Guid, so that the id has the form of ToString() and different
    // spellings of one id are recognised as duplicates.
    return id ? std::optional(UserVariableBase(*id, read.value)) : std::nullopt;
}

}  // namespace

std::optional<SavedValues> SavedValues::Parse(std::string_view text) {
    SavedValues save;
    if (engine::Trim(text).empty()) return save;

    std::unordered_set<std::string> seen;
    const auto addEntry = [&](const engine::Json& entry) {
        const auto read = ReadEntry(entry);
        // The first entry with an id wins. An unreadable entry never reaches `seen`.
        if (read && seen.insert(read->idVariable).second) {
            save.values.push_back(*read);
        } else {
            ++save.skipped;
        }
    };
    try {
        engine::json::Parse(text, [&](const engine::Json& list) {
            if (!engine::json::IsNull(list)) engine::json::ForEachElement(list, addEntry);
        });
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
    return save;
}

}  // namespace Brasswick::OrvelFramework
