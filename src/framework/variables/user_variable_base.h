#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/variables/variable_base.h"

namespace Brasswick::OrvelFramework {

// One saved value.
struct UserVariableBase {
    UserVariableBase() = default;
    UserVariableBase(Guid id, std::optional<std::string> text) : idVariable(id.ToString()), value(std::move(text)) {}
    explicit UserVariableBase(const VariableBase& definition)
        : UserVariableBase(definition.IdVariable(), definition.DefaultValue()) {}

    Guid IdVariable() const { return Guid::Parse(idVariable).value_or(Guid()); }
    void SetIdVariable(Guid id) { idVariable = id.ToString(); }
    int CompareTo(const UserVariableBase& other) const { return idVariable.compare(other.idVariable); }

    std::string idVariable;
    std::optional<std::string> value;
    ENGINE_FIELDS_NAMED("value, IdVariable", value, idVariable)
};

// What a save text holds.
struct SavedValues {
    // Member names are matched whatever their case; "" and "null" are empty saves. Nothing when the text is no list.
    static std::optional<SavedValues> Parse(std::string_view text);

    std::vector<UserVariableBase> values;
    int skipped = 0;  // Entries that were malformed or repeated an id.
};

}  // namespace Brasswick::OrvelFramework
