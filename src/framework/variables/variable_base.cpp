/*
 * Links a variable's definition to its value, which lives in the global store under the variable's
 * id and is not kept in the object.
 */
#include "framework/variables/variable_base.h"

#include "engine/core/log.h"
#include "framework/variables/save_manager.h"

namespace Brasswick::OrvelFramework {

// GetVariableRev() reads `definition_`, so `guidVariable_` must stay declared after it. An id text
// that does not parse becomes a default Guid.
VariableBase::VariableBase(VariableDisk definition, VarOwner owner)
    : definition_(std::move(definition)), owner_(owner), guidVariable_(GetVariableRev().idVariable) {}

Collection* VariableBase::Collection() const {
    return SaveManager::SaveScritableFile().Collections.GetCollection(NameCollection());
}

std::string VariableBase::Value() const {
    return SaveManager::SaveScritableFile().GetVariableValue(IdVariable()).value_or(DefaultValue());
}

bool VariableBase::saved() const {
    return SaveManager::SaveScritableFile().GetVariableValue(IdVariable()).has_value();
}

void VariableBase::SetValueText(std::string text) {
    SaveManager::SaveScritableFile().SetVariableValue(IdVariable(), std::move(text));
    // Raised after the store is written, so a listener that calls Value() gets the new text.
    ChangeVariableEvent.Raise();
}

void VariableBase::SetConverted(const std::optional<PlainValue>& data) {
    engine::log::Warning("The type dont match in {}", NameVariable());
    // If no conversion exists, the saved value stays as it was. A value that does not fit throws
    // here, before anything is stored.
    if (const auto converted = data ? ConvertTo(IdType(), *data) : std::nullopt) {
        SetValueText(TextOf(*converted));
    } else {
        engine::log::Error("Invalid Cast in {}!!!", NameVariable());
    }
}

bool VariableBase::operator==(const VariableBase& other) const {
    return owner_ == other.owner_ && engine::SameFields(definition_, other.definition_);
}

}  // namespace Brasswick::OrvelFramework
