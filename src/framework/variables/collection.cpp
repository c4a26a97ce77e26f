#include "framework/variables/collection.h"

#include "engine/core/lists.h"
#include "framework/variables/save_manager.h"

namespace Brasswick::OrvelFramework {

Collection::Collection(std::string name, const std::vector<VariableBase>& variables) : Collection(std::move(name)) {
    AddVarsID(variables);
}

void Collection::AddVarID(const VariableBase& variable) {
    varsId_.emplace(variable.NameVariable(), variable.IdVariable());
    engine::AddUnique(vars_, variable.IdVariable());
}

void Collection::AddVarsID(const std::vector<VariableBase>& variables) {
    for (const VariableBase& variable : variables) AddVarID(variable);
}

Guid Collection::GetVariableID(const std::string& name) const {
    const auto found = varsId_.find(name);
    return name.empty() || found == varsId_.end() ? Guid() : found->second;
}

VariableBase* Collection::GetVariable(Guid id) const {
    return ContainVariable(id) ? SaveManager::GetPersistentVariableBase(id) : nullptr;
}

std::vector<VariableBase*> Collection::GetListVariables() const {
    std::vector<VariableBase*> variables;
    for (const Guid id : vars_) {
        if (VariableBase* variable = SaveManager::GetPersistentVariableBase(id)) variables.push_back(variable);
    }
    return variables;
}

bool Collection::ContainVariable(Guid id) const {
    return engine::Contains(vars_, id);
}

bool Collection::IsEditable() const {
    const auto ownedByTheTool = [](const VariableBase* variable) {
        return variable->Owner() == VarOwner::SaveManagerGUI;
    };
    return nameCollection_ != SaveManager::idToDelete && std::ranges::all_of(GetListVariables(), ownedByTheTool);
}

int CollectionController::GetCollectionListID(const std::string& name) const {
    const auto found = collectionsNames_.find(name);
    return found == collectionsNames_.end() ? -1 : found->second;
}

Collection* CollectionController::GetCollection(const std::string& name) {
    if (const int index = GetCollectionListID(name); index >= 0) return &Collections.at(index);
    const auto found = std::ranges::find(Collections, name, &Collection::NameCollection);
    return found == Collections.end() ? nullptr : &*found;
}

void CollectionController::ReindexColection(const Collection& collection, int index) {
    collectionsNames_.emplace(collection.NameCollection(), index);
}

void CollectionController::Reindex() {
    collectionsNames_.clear();
    for (int index = 0; const Collection& collection : Collections) ReindexColection(collection, index++);
}

}  // namespace Brasswick::OrvelFramework
