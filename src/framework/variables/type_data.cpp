/*
 * Converts the store's values between their types and their text. One table ties each TypeData to
 * a name and a C++ type. ConvertTo picks the route: a text target goes through TextOf, a text
 * source through ParseAs, and a number through double and ConvertNumber. An empty result means
 * that the two types have no conversion, while ConversionError means that this particular value
 * does not fit.
 */
#include "framework/variables/type_data.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Brasswick::OrvelFramework {
namespace {

struct KnownType {
    TypeData type;
    std::string_view name;
    const std::type_info* holder;
};

const KnownType* Find(TypeData type) {
    // Static, because Find returns pointers into the table. String and Null have the same holder,
    // so a holder does not identify one TypeData.
    static const std::array<KnownType, 7> known{{
        {TypeData::Int, "Int", &typeid(int)},
        {TypeData::Float, "Float", &typeid(float)},
        {TypeData::String, "String", &typeid(std::string)},
        {TypeData::Bool, "Bool", &typeid(bool)},
        {TypeData::DateTime, "DateTime", &typeid(engine::DateTime)},
        {TypeData::Double, "Double", &typeid(double)},
        {TypeData::Null, "Null", &typeid(std::string)},
    }};
    const auto found = std::ranges::find(known, type, &KnownType::type);
    return found == known.end() ? nullptr : &*found;
}

std::optional<double> NumberIn(const PlainValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::optional<double> {
            // A bool counts as arithmetic, so true becomes 1. Texts and dates give nothing.
            if constexpr (std::is_arithmetic_v<T>) return static_cast<double>(held);
            return std::nullopt;
        },
        value);
}

// Uses lowest() because min() of a floating type is its smallest positive value. Infinity lies
// above max() and so throws even when T is double.
template <class T>
T Narrowed(double number) {
    // Written so that a NaN fails the test too.
    if (!(number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max())) {
        throw ConversionError(fmt::format("{} does not fit the type {}", number, NameOf(kTypeOf<T>)));
    }
    return static_cast<T>(number);
}

std::optional<PlainValue> ConvertNumber(TypeData type, double number) {
    switch (type) {
        case TypeData::Int:
            // Rounding comes before the range check, so 2147483647.4 still fits an int. In the
            // default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
            return Narrowed<int>(std::nearbyint(number));
        case TypeData::Float:
            return Narrowed<float>(number);
        case TypeData::Double:
            return Narrowed<double>(number);
        case TypeData::Bool:
            return number != 0;
        default:
            return std::nullopt;
    }
}

}  // namespace

const std::type_info* PersistentTypeData::GetTypeFromEnum(TypeData type) {
    const KnownType* known = Find(type);
    return known ? known->holder : nullptr;
}

std::string_view NameOf(TypeData type) {
    const KnownType* known = Find(type);
    return known ? known->name : "Unknown";
}

std::string TextOf(const PlainValue& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_floating_point_v<T>) {
                // Zero is handled apart because negative zero would print as "-0". Exponents get a
                // capital letter, so 1e20 becomes "1E+20".
                return held == 0 ? std::string("0") : engine::Replace(fmt::format("{}", held), "e", "E");
            } else {
                return engine::ToText(held);
            }
        },
        value);
}

std::optional<PlainValue> ParseAs(TypeData type, std::string_view text) {
    switch (type) {
        case TypeData::Int:
            return engine::ParseInt(text);
        case TypeData::Float:
            return engine::ParseFloat(text);
        case TypeData::Double:
            return engine::ParseDouble(text);
        case TypeData::Bool:
            return engine::ParseBool(text);
        case TypeData::DateTime:
            return engine::DateTime::Parse(text);
        default:
            // String and Null take the text as it is, and this branch cannot fail.
            return std::string(text);
    }
}

std::optional<PlainValue> ConvertTo(TypeData type, const PlainValue& value) {
    if (type == TypeData::String || type == TypeData::Null) return TextOf(value);
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (auto parsed = ParseAs(type, *text)) return parsed;
        throw ConversionError(fmt::format("\"{}\" is not of the type {}", *text, NameOf(type)));
    }
    if (const auto number = NumberIn(value)) return ConvertNumber(type, *number);
    // Texts and numbers have returned by now, so the value is a date: it passes unchanged to
    // DateTime and converts to nothing else.
    return type == TypeData::DateTime ? std::optional(value) : std::nullopt;
}

}  // namespace Brasswick::OrvelFramework
