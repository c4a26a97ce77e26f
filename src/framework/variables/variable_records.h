/*
 * Carries a variable's definition in two shapes, one with the id as a Guid and one with the id as
 * text for storage, and converts implicitly between them. The constructors of VariableRev and
 * VariableDisk take the name first and the collection third, while both AssignValues take the
 * collection first. These are all strings, so the compiler does not notice a swap.
 */
#pragma once

#include <string>

#include "framework/variables/guid.h"
#include "framework/variables/type_data.h"

// The forms in which editing tools exchange a variable's definition.
namespace Brasswick::OrvelFramework {

struct NewVariableGenericInfo {
    std::string collectionName;
    std::string variableName;
    std::string defValueString;
    std::string description;
    Guid idVariable;
    TypeData typeData = TypeData::Int;
};

// Keeps a default value both typed and as text. The base is initialised before the members, so
// DefaultText reads `value` before it is moved into `defaultValue`.
template <class T>
struct NewVariableInfo : NewVariableGenericInfo {
    NewVariableInfo(std::string collection, std::string name, T value, std::string about, Guid id)
        : NewVariableGenericInfo{std::move(collection),
                                 std::move(name),
                                 DefaultText(value),
                                 std::move(about),
                                 id,
                                 kTypeOf<T>},
          defaultValue(std::move(value)) {}

    // The text in `defValueString` is made once, in the constructor; assigning to this field later
    // does not update it.
    T defaultValue;

private:
    static std::string DefaultText(const T& value) {
        // Takes the raw text itself. StoredText would treat the wrapper as a record and give the
        // JSON of the whole struct.
        if constexpr (std::same_as<T, genericClass>) {
            return value.value;
        } else {
            return StoredText(value);
        }
    }
};

struct VariableRev : NewVariableGenericInfo {
    VariableRev(const std::string& name, const std::string& defaultText, TypeData type, const std::string& collection,
                const std::string& about, Guid id)
        : NewVariableGenericInfo{collection, name, defaultText, about, id, type} {}

    // Replaces every field, the id included. The braces reorder the arguments to suit the
    // constructor.
    void AssignValues(const std::string& collection, const std::string& name, const std::string& defaultText,
                      TypeData type, const std::string& about, Guid id) {
        *this = {name, defaultText, type, collection, about, id};
    }
};

// A definition as it is stored.
struct VariableDisk {
    VariableDisk() = default;
    VariableDisk(const std::string& name, const std::string& defaultText, TypeData type, const std::string& collection,
                 const std::string& about, Guid id)
        : VariableDisk(VariableRev(name, defaultText, type, collection, about, id)) {}
    VariableDisk(const VariableRev& rev)
        : idVariable(rev.idVariable.ToString()),
          variableName(rev.variableName),
          defaultValue(rev.defValueString),
          typeData(rev.typeData),
          collectionName(rev.collectionName),
          description(rev.description) {}

    void AssignValues(const std::string& collection, const std::string& name, const std::string& defaultText,
                      TypeData type, const std::string& about, Guid id) {
        *this = {name, defaultText, type, collection, about, id};
    }

    // A malformed id does not fail but becomes a default Guid, so converting to VariableRev and
    // back replaces the original id text.
    operator VariableRev() const {
        return {variableName,   defaultValue, typeData,
                collectionName, description,  Guid::Parse(idVariable).value_or(Guid())};
    }

    std::string idVariable;
    std::string variableName;
    std::string defaultValue;
    TypeData typeData = TypeData::Int;
    std::string collectionName;
    std::string description;
    ENGINE_FIELDS(idVariable, variableName, defaultValue, typeData, collectionName, description)
};

}  // namespace Brasswick::OrvelFramework
