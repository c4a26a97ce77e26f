/*
 * Does the work that needs the full JSON library, for the templates that walk records. Writing
 * enters at Print, whose callback fills a root value; reading enters at Parse, which checks the
 * nesting, parses and lends the root to a callback. Misfits are thrown as JsonError, and each
 * enclosing member or element puts its own place in front as the error climbs.
 */
#include "engine/core/json.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/quoting.h"
#include "engine/core/strings.h"

namespace engine::json {
namespace {

// Scalars are shown by their text, but objects and lists only by their type, which keeps the
// message short.
[[noreturn]] void Refuse(const Json& in, std::string_view expected) {
    const std::string found = in.is_primitive() ? QuotedStart(in.dump()) : in.type_name();
    throw JsonError(fmt::format("expected {}, found {}", expected, found));
}

// Servers are loose about quoting their numbers, so a scalar is read from its text whatever its JSON type.
template <class T>
T ReadScalar(const Json& in, std::optional<T> (*parse)(std::string_view), std::string_view expected) {
    // An object or list becomes an empty text, which `parse` has to reject for Refuse to be
    // reached.
    std::string text = in.is_string() ? in.get<std::string>() : in.is_primitive() ? in.dump() : "";
    // A float such as 5.0 prints as "5.0"; without the cut it would not read as an integer. A
    // quoted "5.0" is left alone.
    if (in.is_number_float() && text.ends_with(".0")) text.resize(text.size() - 2);
    if (const auto value = parse(text)) return *value;
    Refuse(in, expected);
}

// Calls nest, so a misfit in the second element of `items` is reported under items, then 1, then
// the reason. Other exception types pass unchanged.
template <class Visit>
void NamingFailures(const auto& place, Visit visit) {
    try {
        visit();
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", QuotedStart(fmt::format("{}", place)), error.what()));
    }
}

// The library copies values by recursion, so a text that nests without end would overflow the stack.
void RefuseDeepNesting(std::string_view text) {
    constexpr int kDeepest = 64;
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char symbol = text[at];
        if (symbol == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the escaped character, so that \" does not end the text and brackets inside it
            // stay uncounted.
            if (symbol == '\\') ++at;
        } else if (symbol == '[' || symbol == '{') {
            if (++depth > kDeepest) throw JsonError(fmt::format("nested more than {} deep", kDeepest));
        } else if (symbol == ']' || symbol == '}') {
            // Stray closing brackets can take this below zero; the parser rejects such a text
            // afterwards.
            --depth;
        }
    }
}

}  // namespace

void Write(Json& out, bool value) {
    out = value;
}

void Write(Json& out, int value) {
    out = value;
}

void Write(Json& out, std::int64_t value) {
    out = value;
}

// Through its shortest text, so that 0.1f is written as 0.1 rather than 0.10000000149011612.
void Write(Json& out, float value) {
    // A value whose text ParseDouble refuses becomes NAN, which the library prints as null.
    out = ParseDouble(fmt::format("{}", value)).value_or(NAN);
}

void Write(Json& out, double value) {
    out = value;
}

void Write(Json& out, const std::string& value) {
    out = value;
}

void Write(Json& out, const DateTime& value) {
    out = value.ToIso();
}

void Read(const Json& in, bool& value) {
    // A JSON number is true unless it is zero, so 2 counts as true; other scalars go through
    // ParseBool.
    value = in.is_number() ? in != 0 : ReadScalar(in, ParseBool, "true or false");
}

void Read(const Json& in, int& value) {
    value = ReadScalar(in, ParseInt, "a 32-bit integer");
}

void Read(const Json& in, std::int64_t& value) {
    value = ReadScalar(in, ParseInt64, "a 64-bit integer");
}

void Read(const Json& in, float& value) {
    value = ReadScalar(in, ParseFloat, "a number");
}

void Read(const Json& in, double& value) {
    value = ReadScalar(in, ParseDouble, "a number");
}

void Read(const Json& in, std::string& value) {
    if (!in.is_primitive()) Refuse(in, "a text");
    // Numbers and flags are kept as their JSON text: 12 is read as "12". ReadJson handles null
    // before it gets here, where it would become the text "null".
    value = in.is_string() ? in.get<std::string>() : in.dump();
}

void Read(const Json& in, DateTime& value) {
    value = ReadScalar(in, DateTime::Parse, "a date");
    if (value.IsLocal()) value = value.ToLocal();
}

void MakeObject(Json& out) {
    out = Json::object();
}

void MakeArray(Json& out) {
    out = Json::array();
}

// The new member is null until written, which is how an empty optional ends up as null. Members
// lie in a vector, so fill this one before adding the next, which may move it.
Json& AddMember(Json& object, std::string_view key) {
    return object[std::string(key)];
}

// The reference lasts until the next element is added, as the array may then move.
Json& AddElement(Json& array) {
    return array.emplace_back();
}

bool IsNull(const Json& in) {
    return in.is_null();
}

bool IsObject(const Json& in) {
    return in.is_object();
}

void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
    // Checked first, because get_ref would throw the library's own exception, which NamingFailures
    // does not catch.
    if (!object.is_object()) Refuse(object, "an object");
    for (const auto& member : object.get_ref<const Json::object_t&>()) {
        NamingFailures(member.first, [&] { visit(member.first, member.second); });
    }
}

void ForEachElement(const Json& array, const std::function<void(const Json&)>& visit) {
    if (!array.is_array()) Refuse(array, "a list");
    for (std::size_t index = 0; index < array.size(); ++index) NamingFailures(index, [&] { visit(array[index]); });
}

std::string Print(const std::function<void(Json&)>& fill, int indent) {
    Json out;
    fill(out);
    // A negative indent prints on one line. Invalid UTF-8 is replaced, where the default handler
    // would throw.
    return out.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void Parse(std::string_view text, const std::function<void(const Json&)>& use) {
    // Must come before the parse, so that too deep a value is never built.
    RefuseDeepNesting(text);
    Json in;
    try {
        in = Json::parse(text);
    } catch (const Json::exception& error) {
        // The library quotes all that it last read, as long as an unterminated text.
        throw JsonError(TextStart(error.what(), 2 * kMostQuotedBytes));
    }
    // Outside the try, so that only parse errors are reworded. `in` ends with this call, so the
    // callback must not keep references into it.
    use(in);
}

}  // namespace engine::json
