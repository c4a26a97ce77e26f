#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/variables/variable_base.h"

namespace Brasswick::OrvelFramework {

// A named group of variables. Lookups that miss give nothing, or the empty Guid.
class Collection {
public:
    explicit Collection(std::string name, std::string description = {})
        : nameCollection_(std::move(name)), description_(std::move(description)) {}
    Collection(std::string name, const std::vector<VariableBase>& variables);

    const std::string& NameCollection() const { return nameCollection_; }
    const std::string& Description() const { return description_; }

    // The first variable of a name keeps that name.
    void AddVarID(const VariableBase& variable);
    void AddVarsID(const std::vector<VariableBase>& variables);

    Guid GetVariableID(const std::string& name) const;
    VariableBase* GetVariable(const std::string& name) const { return GetVariable(GetVariableID(name)); }
    VariableBase* GetVariable(Guid id) const;
    std::vector<VariableBase*> GetListVariables() const;  // In the order of their definitions.
    std::vector<VariableBase*> GetVariables() const { return GetListVariables(); }

    bool ContainVariable(Guid id) const;
    bool ContainVariable(const std::string& name) const { return varsId_.contains(name); }
    bool ContainVariable(const VariableBase& variable) const { return ContainVariable(variable.IdVariable()); }

    // Whether an editing tool may change it: only when that tool owns all of its variables.
    bool IsEditable() const;

    int CompareTo(const Collection& other) const { return nameCollection_.compare(other.nameCollection_); }
    bool operator==(const Collection& other) const { return nameCollection_ == other.nameCollection_; }

private:
    std::string nameCollection_;
    std::string description_;
    std::unordered_map<std::string, Guid> varsId_;
    std::vector<Guid> vars_;
};

// The store's collections. No relation of the game's toy-collection screen.
class CollectionController {
public:
    int GetCollectionListID(const std::string& name) const;  // -1 when the name is not indexed.
    Collection* GetCollection(const std::string& name);
    bool CollectionExist(const std::string& name) { return GetCollection(name) != nullptr; }

    void ReindexColection(const Collection& collection, int index);
    void Reindex();

    std::vector<Collection> Collections;

private:
    std::unordered_map<std::string, int> collectionsNames_;
};

}  // namespace Brasswick::OrvelFramework
