/*
 * Holds the one list of cheat classes and finds classes and methods in it by GUID.
 */
#include "framework/cheats/registry/cheat_system_utility.h"

#include "engine/core/strings.h"
#include "framework/cheats/classes/cheat_classes.h"

namespace OrvelFramework::Cheats {
namespace {

// Searches in order, so the first entry wins if two share a GUID.
template <class Entry>
const Entry* FindByGuid(const std::vector<Entry>& entries, std::string_view guid) {
    for (const Entry& entry : entries) {
        if (engine::EqualsIgnoringCase(entry.attribute.guid, guid)) return &entry;
    }
    return nullptr;
}

}  // namespace

const std::vector<CheatClass>& CheatSystemUtility::GetAllCheatClasses() {
    // Built on the first call and constant from then on, so pointers into it stay valid while the
    // program runs.
    static const std::vector<CheatClass> classes = DescribeCheatClasses();
    return classes;
}

const CheatClass* CheatSystemUtility::GetClassByGuid(std::string_view guid) {
    return FindByGuid(GetAllCheatClasses(), guid);
}

// Searches this owner's methods only; the answer points into `owner` and lives no longer than it.
const CheatMethod* CheatSystemUtility::GetMethodInfoByGuid(const CheatClass& owner, std::string_view guid) {
    return FindByGuid(owner.methods, guid);
}

}  // namespace OrvelFramework::Cheats
