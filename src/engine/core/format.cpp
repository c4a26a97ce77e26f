/*
 * Builds display texts from templates and typed values. FormatList walks the template and hands
 * each slot to FillSlot, which picks the argument by index; FormatArg::ToString then chooses the
 * form by the stored type, and numbers with a pattern go on to FormatNumber. A slot that yields no
 * value is copied as written.
 */
#include "engine/core/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr std::size_t kGroupSize = 3;
constexpr auto kNotFound = std::string_view::npos;

std::size_t Count(std::string_view text, char symbol) {
    return std::count(text.begin(), text.end(), symbol);
}

// The slot comes without its braces: "1:00" means value 1 with the pattern "00". Without a colon,
// `colon` is npos and the whole slot is the index.
std::optional<std::string> FillSlot(std::string_view slot, const FormatArgs& values) {
    const auto colon = slot.find(':');
    const auto index = ParseInt(slot.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(values)) return std::nullopt;
    return values[*index].ToString(colon == kNotFound ? "" : slot.substr(colon + 1));
}

}  // namespace

// Relies on the default rounding mode of nearbyint, to nearest even: 2.5 gives 2, and 0.25 with
// one decimal gives 0.2.
double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is caught first because clamp lets it through and converting it to int is undefined;
    // infinities end at the limits.
    return std::isnan(value) ? 0
                             : static_cast<int>(std::clamp<double>(RoundHalfEven(value), Limits::min(), Limits::max()));
}

// For example, 1234.5 in "#,0.0#" is printed as "1234.50", grouped to "1,234" and trimmed to
// "1,234.5".
std::string FormatNumber(double value, std::string_view pattern) {
    const auto first = pattern.find_first_of("#0");
    if (first == kNotFound) return std::string(pattern);
    if (!std::isfinite(value)) return ToText(value);

    const auto end = std::min(pattern.find_first_not_of("#0,.", first), pattern.size());
    const auto digits = pattern.substr(first, end - first);
    const auto wholePattern = digits.substr(0, digits.find('.'));
    // Without a point the start would lie past the end of `digits`, where substr throws, hence the
    // min.
    const auto fractionPattern = digits.substr(std::min(wholePattern.size() + 1, digits.size()));

    const int decimals = static_cast<int>(fractionPattern.size());
    const double rounded = RoundHalfEven(value, decimals);
    const auto parts = Split(fmt::format("{:.{}f}", std::abs(rounded), decimals), ".");

    // A lone zero is dropped and comes back only as padding: 0.5 gives ".5" in "#.0" but "0.5" in
    // "0.0".
    std::string whole = fmt::format("{:0>{}}", parts.front() == "0" ? "" : parts.front(), Count(wholePattern, '0'));
    if (Contains(wholePattern, ",")) {
        // Works from the right, so that insertions do not shift the places still to come: 1234567
        // becomes "1234,567", then "1,234,567".
        for (auto at = whole.size(); at > kGroupSize;) whole.insert(at -= kGroupSize, 1, ',');
    }
    std::string fraction = decimals > 0 ? parts.back() : "";
    while (fraction.size() > Count(fractionPattern, '0') && fraction.back() == '0') fraction.pop_back();

    // The sign follows the rounded value, so -0.4 in the pattern "0" gives "0" and not "-0".
    return fmt::format("{}{}{}{}{}{}", rounded < 0 ? "-" : "", pattern.substr(0, first), whole,
                       fraction.empty() ? "" : ".", fraction, pattern.substr(end));
}

std::string FormatArg::ToString(std::string_view pattern) const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* time = std::get_if<DateTime>(&value_)) {
        return pattern.empty() ? time->ToString() : time->ToString(pattern);
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
        return pattern.empty() ? std::to_string(*integer) : FormatNumber(static_cast<double>(*integer), pattern);
    }
    const auto* single = std::get_if<float>(&value_);
    const double number = single ? *single : std::get<double>(value_);
    if (!pattern.empty()) return FormatNumber(number, pattern);
    // The test for zero also turns negative zero into a plain "0".
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, single ? 7 : 15);
}

std::string FormatList(std::string_view text, const FormatArgs& values) {
    std::string result;
    while (!text.empty()) {
        const auto close = text.front() == '{' ? text.find('}') : kNotFound;
        // Doubled braces are tested before slots, so "{{0}" gives "{0}" rather than a value.
        if (text.starts_with("{{") || text.starts_with("}}")) {
            result += text.front();
            text.remove_prefix(2);
        } else if (const auto filled =
                       close == kNotFound ? std::nullopt : FillSlot(text.substr(1, close - 1), values)) {
            result += *filled;
            text.remove_prefix(close + 1);
        } else {
            // Copies a single character, so that a real slot further on is still found after a
            // stray brace.
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace engine
