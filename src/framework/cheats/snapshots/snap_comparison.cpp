/*
 * Compares two states of the variables and groups the differences by collection. The walk follows
 * the second state, so a variable that only the first one holds is not reported.
 */
#include "framework/cheats/snapshots/snap_comparison.h"

#include <algorithm>

#include "framework/variables/save_manager.h"

namespace OrvelFramework::Cheats {

using namespace Brasswick::OrvelFramework;

std::vector<snapComparison> CompareStates(const State& first, const State& second) {
    std::vector<snapComparison> groups;
    for (const UserVariableBase& entry : second) {
        const VariableBase* variable = SaveManager::GetPersistentVariableBase(entry.IdVariable());
        if (!variable) continue;
        const std::string& byDefault = variable->DefaultValue();
        const auto earlier = std::ranges::find(first, entry.IdVariable(), &UserVariableBase::IdVariable);
        const std::string before = earlier == first.end() ? byDefault : earlier->value.value_or(byDefault);
        // An entry without a value counts as the default, so with a default of "0" a missing
        // entry, an unset one and "0" are all equal.
        const std::string after = entry.value.value_or(byDefault);
        if (before == after) continue;

        auto group = std::ranges::find(groups, variable->NameCollection(), &snapComparison::collection);
        // Inserting can move the groups, so the iterator is taken anew from insert. Groups stand
        // in the order of their first difference.
        if (group == groups.end()) group = groups.insert(group, {.collection = variable->NameCollection()});
        group->variables.push_back({entry.IdVariable().ToString(), variable->NameVariable(), before, after});
    }
    return groups;
}

}  // namespace OrvelFramework::Cheats
