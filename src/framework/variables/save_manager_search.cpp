/*
 * Searches the definitions in the save manager's store, across all its collections. Both public
 * searches hand a test to one shared scan, which also applies the optional type filter, and then
 * turn the variables it found into id texts or full paths. Saved values are not looked at.
 */
#include "engine/core/strings.h"
#include "framework/variables/save_manager.h"

namespace Brasswick::OrvelFramework {
namespace {

// In collection order, then variable order.
template <class Test>
std::vector<const VariableBase*> VariablesWhere(const std::type_info* type, Test test) {
    std::vector<const VariableBase*> found;
    for (const Collection& collection : SaveManager::SaveScritableFile().Collections.Collections) {
        for (const VariableBase* variable : collection.GetListVariables()) {
            // A null `type` means no filter. DataType() is null for a stored number that is no
            // TypeData, so it is checked before it is dereferenced. String and Null share
            // std::string, so filtering by that type returns records as well.
            const bool typeFits = !type || (variable->DataType() && *variable->DataType() == *type);
            if (typeFits && test(collection.NameCollection(), variable->NameVariable())) found.push_back(variable);
        }
    }
    return found;
}

}  // namespace

engine::OrderedMap<std::string, std::string> SaveManager::GetAllVariablesKeys(const std::type_info* type) {
    engine::OrderedMap<std::string, std::string> keys;
    for (const VariableBase* variable : VariablesWhere(type, [](const auto&...) { return true; })) {
        keys[variable->FullPath()] = variable->StringIdVariable();
    }
    return keys;
}

std::vector<std::string> SaveManager::GetPersistentVariableMatchWith(std::string_view key, bool CoincideOnlyAtStart,
                                                                     const std::type_info* type) {
    const auto matches = [&](std::string_view name, std::string_view pattern) {
        // An empty pattern is found at 0, so it matches every name in either mode.
        const std::size_t at = engine::ToLower(name).find(engine::ToLower(pattern));
        return CoincideOnlyAtStart ? at == 0 : at != std::string::npos;
    };
    const std::vector<std::string> parts = engine::Split(key, ":");
    // "Shop:coin" looks for "coin" only inside the collection Shop. A key such as "a:b:c" has
    // three parts, so the whole of it, colons included, is sought in both names.
    const bool namesCollection = parts.size() == 2 && !parts[0].empty();
    const auto wanted = [&](std::string_view collection, std::string_view name) {
        if (namesCollection) return engine::EqualsIgnoringCase(collection, parts[0]) && matches(name, parts[1]);
        return matches(collection, key) || matches(name, key);
    };

    std::vector<std::string> paths;
    for (const VariableBase* variable : VariablesWhere(type, wanted)) paths.push_back(variable->FullPath());
    return paths;
}

}  // namespace Brasswick::OrvelFramework
