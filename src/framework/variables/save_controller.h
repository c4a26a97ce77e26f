#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/variables/collection.h"
#include "framework/variables/user_variable_base.h"

namespace Brasswick::OrvelFramework {

// The definitions asset, and at run time the saved values. Lookups that miss give nothing, or the empty Guid.
class SaveController {
public:
    static constexpr const char* kResourcePath = "SaveManager/CollectionsNew";
    static constexpr int saveVarTimer = 3000;  // Milliseconds from the last change to the write.

    // Stores the text unchecked and restarts the countdown to the write. Raises no change event.
    void SetVariableValue(Guid id, std::optional<std::string> text);
    std::optional<std::string> GetVariableValue(Guid id) const;

    VariableBase* GetVariable(Guid id);
    VariableBase* GetVariable(const std::string& idVariable);  // Spelled exactly as in the definition.
    bool ExistVariable(Guid id) const { return variablesId_.contains(id); }
    bool ExistVariable(const std::string& idVariable) const { return variablesStringId_.contains(idVariable); }
    Guid GetVariableID(const std::string& collectionName, const std::string& variableName);
    std::vector<VariableBase*> VariablesFromOwner(VarOwner owner);
    std::vector<Guid> VariablesIDFromOwner(VarOwner owner);

    // True from a change until it has been written.
    static bool dirty();
    static void StopSaveTimer();

    // The first definition of a Guid wins.
    void IndexDefinitions();
    const std::vector<UserVariableBase>& UserValuesCollection() const { return userValues_; }
    void ReplaceUserValues(std::vector<UserVariableBase> values);

    std::int64_t initialDate = 0;
    std::vector<VariableBase> Variables;
    CollectionController Collections;

private:
    std::vector<UserVariableBase> userValues_;  // In the order of their first write.
    std::unordered_map<Guid, std::size_t> userValuesId_;
    std::unordered_map<Guid, std::size_t> variablesId_;
    std::unordered_map<std::string, std::size_t> variablesStringId_;
};

}  // namespace Brasswick::OrvelFramework
