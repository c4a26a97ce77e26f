/*
 * Turns good JSON into damaged JSON in a way that depends only on the dice. Damage comes at two
 * levels: to raw bytes, which mostly ruins the syntax, and to parsed values, which keeps it and so
 * reaches the code behind the parser. The second kind walks to a value, picks a fault that suits
 * its type and starts anew on JSON held inside a text. Difference then tells what was changed.
 */
#include "play/shaken/damage.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMostFaults = 3;
// Difference also uses this as a length: a longer text is taken to be a nested one and is not
// compared.
constexpr std::size_t kDeepNesting = 100'000;

// Includes the limits of 32-bit integers and the largest 64-bit one, which does not fit into an
// int.
const Json kOddNumbers = Json::parse("[0, -1, 1, 2, 7, 1000, -1000, 2147483647, -2147483648, 9223372036854775807]");
// 1e300 is a valid double but far too large for a float.
const Json kOddFractions = Json::parse("[0.0, -0.5, 40.5, -40.5, 1e9, -3e38, 1e300]");
// Names of nothing, paths, markup with format fields, a zero character, numbers as text, and dates
// at the limits or impossible. They also serve as member names in DamageContainer.
const Json kOddTexts = Json::parse(R"(["", " ", "NOTHING_999", "../../outside", "/", "<b>{0}&%s", "爪\u0000ไ", "-1",
    "9223372036854775807", "0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999", "1999-02-30T25:00:00"])");
const Json kOtherTypes = Json::parse(R"([null, true, 3, 0.5, "text", [], {}, [null], {"": {}}])");

// Lists the value itself and everything below it. The pointers hold only until a container in the
// document grows or shrinks.
void CollectValues(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& child : value) CollectValues(child, all);
}

// Walks down from the top, so that a long list does not draw the damage away from its small neighbours.
Json& AnyValue(Json& value, Dice& dice) {
    // Size gives a neighbour no advantage. In an object with a number and a list of 1000 numbers,
    // the number is chosen with 5/6 × 1/2 = 5/12, while an even draw among all 1003 values would
    // hardly ever find it.
    constexpr int kStopOneIn = 6;
    if (!value.is_structured() || value.empty() || dice.OneIn(kStopOneIn)) return value;
    return AnyValue(*std::next(value.begin(), dice.Below(value.size())), dice);
}

// Needs at least one member, which DamageOneValue makes sure of.
void DamageContainer(Json& container, Dice& dice) {
    const auto member = std::next(container.begin(), dice.Below(container.size()));
    if (dice.OneIn(2)) {
        container.erase(member);
    } else if (const Json copy = *member; container.is_array()) {
        // Appending may move the elements and leave `member` dangling, hence the copy.
        container.push_back(copy);
    } else {
        container[dice.Any(kOddTexts).get<std::string>()] = copy;
    }
}

void DamageText(Json& text, Json& document, Dice& dice) {
    // Parsing without exceptions gives a discarded value for plain text, which is not structured.
    // JSON inside a text is damaged from within three times out of four, and the recursion ends
    // because an inner document is shorter than the text around it.
    if (Json::parse(text.get<std::string>(), nullptr, false).is_structured() && !dice.OneIn(4)) {
        text = DamageValues(text.get<std::string>(), dice);
        return;
    }
    std::vector<Json*> others;
    CollectValues(document, others);
    // Never leaves the list empty, since `text` is itself part of the document.
    std::erase_if(others, [](const Json* other) { return !other->is_string(); });
    text = dice.OneIn(3) ? *dice.Any(others) : dice.Any(kOddTexts);
}

void DamageOneValue(Json& document, Dice& dice) {
    constexpr int kRetypeOneIn = 10;
    Json& value = AnyValue(document, dice);
    // For this library null and containers without members are empty, but "" is not. The empty
    // ones always change type, as there is nothing in them to damage.
    if (dice.OneIn(kRetypeOneIn) || value.empty()) {
        value = dice.Any(kOtherTypes);
    } else if (value.is_structured()) {
        DamageContainer(value, dice);
    } else if (value.is_string()) {
        DamageText(value, document, dice);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else {
        // A fraction stays a fraction and an integer an integer, so the reader's type check passes
        // and the range is put to the test.
        value = dice.Any(value.is_number_float() ? kOddFractions : kOddNumbers);
    }
}

}  // namespace

// The bytes must not be empty, or there is no position to choose.
std::string DamageBytes(std::string bytes, Dice& dice) {
    constexpr int kLongestPiece = 64, kBitsInAByte = 8;
    const std::size_t at = dice.Below(bytes.size()), length = dice.Range(1, kLongestPiece);
    enum class Fault { Flip, CutOff, Zero, Drop, Repeat, Nest };
    using enum Fault;
    // Repeated entries are weights: of nine, three flip a bit, two cut off, and the other four
    // faults have one each.
    switch (dice.Any({Flip, Flip, Flip, CutOff, CutOff, Zero, Drop, Repeat, Nest})) {
        case Flip:
            bytes[at] ^= static_cast<char>(1 << dice.Below(kBitsInAByte));
            return bytes;
        case CutOff:
            // One cut in three leaves nothing at all, like a file that was created but never
            // written.
            return bytes.substr(0, dice.Any<std::size_t>({0, at, at}));
        case Zero:
            return bytes.replace(at, length, length, '\0');
        case Drop:
            return bytes.erase(at, length);
        case Repeat:
            return bytes.insert(at, bytes.substr(at, length));
        case Nest:
            // Goes in right behind the opening brace, so an object with members remains valid JSON
            // and the depth reaches the reader.
            return bytes.insert(bytes.starts_with('{') ? 1 : 0,
                                R"("deep":)" + std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']') + ",");
    }
    return bytes;
}

std::string DamageValues(const std::string& json, Dice& dice) {
    // Throws for text that is not JSON, so callers must pass a good document.
    Json document = Json::parse(json);
    for (int faults = dice.Range(1, kMostFaults + 1); faults > 0; --faults) DamageOneValue(document, dice);
    // Without the replace handler, dump would throw on text that is not valid UTF-8.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DamageJson(const std::string& json, Dice& dice) {
    return dice.OneIn(4) ? DamageBytes(json, dice) : DamageValues(json, dice);
}

std::string Difference(const std::string& json, const std::string& damaged) {
    // The order counts: parsing would throw on broken JSON, and comparing or printing very deep
    // nesting could use up the stack.
    if (!Json::accept(damaged)) return "no JSON";
    if (damaged.size() > kDeepNesting) return "deep nesting";
    return nlohmann::json::diff(nlohmann::json::parse(json), nlohmann::json::parse(damaged)).dump();
}
