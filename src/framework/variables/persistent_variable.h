#pragma once

#include <string>

#include "framework/variables/save_manager.h"

namespace Brasswick::OrvelFramework {

// A typed handle to a variable. Only the Guid reaches the store; the collection and the name are for the reader.
template <class T>
class PersistentVariable {
public:
    PersistentVariable(std::string_view id, std::string collection, std::string name, T defaultValue = {})
        : collection_(std::move(collection)),
          name_(std::move(name)),
          defaultValue_(std::move(defaultValue)),
          idVariable_(Guid::Parse(id).value()) {}

    const std::string& Collection() const { return collection_; }
    const std::string& Name() const { return name_; }
    const T& DefaultValue() const { return defaultValue_; }  // Read only when the store lacks the definition.
    Guid IdVariable() const { return idVariable_; }
    VariableBase* Body() const { return SaveManager::GetPersistentVariableBase(idVariable_); }

    T Value() const { return SaveManager::GetPersistentVariable<T>(idVariable_, defaultValue_); }
    void SetValue(const T& value) const { SaveManager::SetPersistentVariable<T>(idVariable_, value); }
    std::string ToString() const { return Body() ? Body()->Value() : StoredText(defaultValue_); }

    // Handles compare by their values.
    bool Equals(const PersistentVariable& other) const { return Value() == other.Value(); }
    bool Equals(const T& value) const { return Value() == value; }
    std::size_t GetHashCode() const { return std::hash<std::string>()(StoredText(Value())); }

private:
    std::string collection_;
    std::string name_;
    T defaultValue_;
    Guid idVariable_;
};

}  // namespace Brasswick::OrvelFramework
