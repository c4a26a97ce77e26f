#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "engine/core/date_time.h"
#include "engine/core/json.h"

namespace Brasswick::OrvelFramework {

// A value of one of the store's own types, in the order of TypeData.
using PlainValue = std::variant<int, float, std::string, bool, engine::DateTime, double>;

// A text or a number does not fit the type that was asked for.
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Lets a Null variable take its default as raw text.
struct genericClass {
    std::string value;
    ENGINE_FIELDS(value)

    bool operator==(const genericClass&) const = default;
};

struct PersistentTypeData {
    // Null stands for a record of the caller's, held as JSON.
    enum class TypeData { Int = 0, Float = 1, String = 2, Bool = 3, DateTime = 4, Double = 5, Null = 99 };

    // The type that holds such a value: text for Null, nothing for a number that is no TypeData.
    static const std::type_info* GetTypeFromEnum(TypeData type);

    template <class T>
    static constexpr TypeData GetEnumFromType() {
        if (std::same_as<T, int>) return TypeData::Int;
        if (std::same_as<T, float>) return TypeData::Float;
        if (std::convertible_to<T, std::string_view>) return TypeData::String;
        if (std::same_as<T, bool>) return TypeData::Bool;
        if (std::same_as<T, engine::DateTime>) return TypeData::DateTime;
        if (std::same_as<T, double>) return TypeData::Double;
        return TypeData::Null;
    }
};
using TypeData = PersistentTypeData::TypeData;

template <class T>
inline constexpr TypeData kTypeOf = PersistentTypeData::GetEnumFromType<T>();

std::string_view NameOf(TypeData type);

// The stored form of a value. Numbers keep every digit, so that they read back exactly.
std::string TextOf(const PlainValue& value);
// Reads that form; nothing when the text is not of the type.
std::optional<PlainValue> ParseAs(TypeData type, std::string_view text);
// Nothing when no such conversion exists, as between dates and numbers. Throws ConversionError when one exists but
// this value does not fit.
std::optional<PlainValue> ConvertTo(TypeData type, const PlainValue& value);

// The stored form of anything that a variable can hold.
template <class T>
std::string StoredText(const T& value) {
    if constexpr (kTypeOf<T> == TypeData::Null) {
        return engine::ToJsonText(value);
    } else if constexpr (kTypeOf<T> == TypeData::String) {
        return std::string(value);
    } else {
        return TextOf(value);
    }
}

}  // namespace Brasswick::OrvelFramework
