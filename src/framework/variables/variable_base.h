#pragma once

#include <string>

#include "engine/core/event.h"
#include "framework/variables/variable_records.h"

namespace Brasswick {
enum class VarOwner { System, SaveManagerGUI, SaveManagerCode, InventoryManager, Tutorial, ActivitySystem };
}

namespace Brasswick::OrvelFramework {

class Collection;

// One variable's definition, and the way to its value in the store.
class VariableBase {
public:
    explicit VariableBase(VariableDisk definition, VarOwner owner = VarOwner::SaveManagerGUI);

    Guid IdVariable() const { return guidVariable_; }
    const std::string& StringIdVariable() const { return definition_.idVariable; }
    TypeData IdType() const { return definition_.typeData; }
    const std::type_info* DataType() const { return PersistentTypeData::GetTypeFromEnum(IdType()); }
    const std::string& NameVariable() const { return definition_.variableName; }
    const std::string& Description() const { return definition_.description; }
    const std::string& NameCollection() const { return definition_.collectionName; }
    const std::string& DefaultValue() const { return definition_.defaultValue; }
    VarOwner Owner() const { return owner_; }
    std::string FullPath() const { return NameCollection() + ":" + NameVariable(); }
    OrvelFramework::Collection* Collection() const;
    VariableRev GetVariableRev() const { return definition_; }

    // The saved text, else the default.
    std::string Value() const;
    bool saved() const;
    // Stores the text unchecked and raises ChangeVariableEvent, even when nothing changed.
    void SetValueText(std::string text);

    template <class T>
    bool ValidateType(const T&) const {
        return kTypeOf<T> == IdType();
    }

    // These throw when the text is not a T.
    template <class T>
    T GetValue() const {
        return Read<T>(Value());
    }
    template <class T>
    T GetValue(bool& isDefault) const {
        isDefault = !saved();
        return GetValue<T>();
    }
    template <class T>
    T GetDefaultValue() const {
        return Read<T>(DefaultValue());
    }

    // A value of another type is converted, with a warning. Throws ConversionError when it does not fit.
    template <class T>
    void SetValue(const T& data);

    int CompareTo(const VariableBase& other) const { return StringIdVariable().compare(other.StringIdVariable()); }
    bool operator==(const VariableBase& other) const;

    engine::Event<> ChangeVariableEvent;

private:
    template <class T>
    T Read(const std::string& text) const;
    // `data` is empty for a record, which converts to nothing.
    void SetConverted(const std::optional<PlainValue>& data);

    VariableDisk definition_;
    VarOwner owner_;
    Guid guidVariable_;
};

template <class T>
T VariableBase::Read(const std::string& text) const {
    if constexpr (kTypeOf<T> == TypeData::Null) {
        if (IdType() != TypeData::Null) throw ConversionError(FullPath() + " holds no record");
        return text.empty() ? T{} : engine::FromJsonText<T>(text);
    } else {
        if (IdType() == TypeData::Null && text.empty()) return T{};
        return std::get<T>(ConvertTo(kTypeOf<T>, text).value());
    }
}

template <class T>
void VariableBase::SetValue(const T& data) {
    if (ValidateType(data)) {
        SetValueText(StoredText(data));
    } else if constexpr (kTypeOf<T> == TypeData::Null) {
        SetConverted(std::nullopt);
    } else if constexpr (kTypeOf<T> == TypeData::String) {
        SetConverted(std::string(data));
    } else {
        SetConverted(data);
    }
}

}  // namespace Brasswick::OrvelFramework
