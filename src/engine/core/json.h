#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

// Reads and writes records (fields.h) as JSON. Fields may be numbers, enums, texts, date-times, other records, and
// optionals, vectors and ordered maps of those. This header does not pull in the JSON library, which is slow to
// compile.
namespace engine {

using Json = nlohmann::ordered_json;

// The text is not JSON, or a value does not fit its field. The message names the field.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace json {

void Write(Json& out, bool value);
void Write(Json& out, int value);
void Write(Json& out, std::int64_t value);
void Write(Json& out, float value);
void Write(Json& out, double value);
void Write(Json& out, const std::string& value);
void Write(Json& out, const DateTime& value);

void Read(const Json& in, bool& value);
void Read(const Json& in, int& value);
void Read(const Json& in, std::int64_t& value);
void Read(const Json& in, float& value);
void Read(const Json& in, double& value);
void Read(const Json& in, std::string& value);
void Read(const Json& in, DateTime& value);

void MakeObject(Json& out);
void MakeArray(Json& out);
Json& AddMember(Json& object, std::string_view key);
Json& AddElement(Json& array);
bool IsNull(const Json& in);
bool IsObject(const Json& in);
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit);
void ForEachElement(const Json& array, const std::function<void(const Json&)>& visit);
std::string Print(const std::function<void(Json&)>& fill, int indent);
void Parse(std::string_view text, const std::function<void(const Json&)>& use);

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsMap = false;
template <class T>
inline constexpr bool kIsMap<OrderedMap<std::string, T>> = true;

}  // namespace json

template <class T>
void WriteJson(Json& out, const T& value) {
    if constexpr (Record<T>) {
        json::MakeObject(out);
        ForEachField(value,
                     [&](std::string_view key, const auto& field) { WriteJson(json::AddMember(out, key), field); });
    } else if constexpr (json::kIsOptional<T>) {
        if (value) WriteJson(out, *value);
    } else if constexpr (json::kIsList<T>) {
        json::MakeArray(out);
        for (const auto& element : value) WriteJson(json::AddElement(out), element);
    } else if constexpr (json::kIsMap<T>) {
        json::MakeObject(out);
        for (const auto& [key, element] : value) WriteJson(json::AddMember(out, key), element);
    } else if constexpr (std::is_enum_v<T>) {
        json::Write(out, static_cast<int>(value));
    } else {
        json::Write(out, value);
    }
}

// Reads into what `value` holds already: unknown keys are ignored, missing and null fields keep their values, lists
// are appended to and maps are written key by key.
template <class T>
void ReadJson(const Json& in, T& value) {
    if (json::IsNull(in)) {
        if constexpr (json::kIsOptional<T>) value.reset();
    } else if constexpr (Record<T>) {
        json::ForEachMember(in, [&](const std::string& name, const Json& member) {
            ForEachField(value, [&](std::string_view key, auto& field) {
                if (key == name) ReadJson(member, field);
            });
        });
    } else if constexpr (json::kIsOptional<T>) {
        ReadJson(in, value.emplace());
    } else if constexpr (json::kIsList<T>) {
        json::ForEachElement(in, [&](const Json& element) { ReadJson(element, value.emplace_back()); });
    } else if constexpr (json::kIsMap<T>) {
        json::ForEachMember(in, [&](const std::string& key, const Json& member) { ReadJson(member, value[key]); });
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        json::Read(in, number);
        value = static_cast<T>(number);
    } else {
        json::Read(in, value);
    }
}

// Without white space, unless an indent is given.
template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
    return json::Print([&](Json& out) { WriteJson(out, value); }, indent);
}

// Throws JsonError. Ask for a std::optional to tell the text "null" from an empty record.
template <class T>
T FromJsonText(std::string_view text) {
    T value{};
    json::Parse(text, [&](const Json& in) { ReadJson(in, value); });
    return value;
}

}  // namespace engine
