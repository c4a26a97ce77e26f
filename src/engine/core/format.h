#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"

// Formatting for the texts that players read, whose slots translators may reorder. The forms are the same on every
// device: "." before the fraction and "," between groups.
namespace engine {

// The nearest whole number; halves go to the even one.
double RoundHalfEven(double value, int decimals = 0);
int RoundToInt(double value);  // Stops at the ends of the range.

// In the pattern "0" is a digit, "#" a digit if there is one, "," asks for groups and "." starts the fraction; what
// stands before and after the digits is copied: "#,0", "00", "0.#K". Halves go to the even digit.
std::string FormatNumber(double value, std::string_view pattern);

// A value for a slot of a text.
class FormatArg {
public:
    FormatArg(std::string text) : value_(std::move(text)) {}
    FormatArg(std::string_view text) : value_(std::string(text)) {}
    FormatArg(const char* text) : value_(std::string(text)) {}
    FormatArg(bool flag) : value_(std::string(flag ? "True" : "False")) {}
    template <std::integral Integer>
    FormatArg(Integer number) : value_(static_cast<std::int64_t>(number)) {}
    FormatArg(float number) : value_(number) {}
    FormatArg(double number) : value_(number) {}
    FormatArg(DateTime time) : value_(time) {}
    FormatArg(TimeSpan span) : value_(span.ToString()) {}

    // With a number or date pattern, or else in the general form: 7 significant digits for a float and 15 for a
    // double, with an exponent ("1E-05") only beyond those.
    std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::string, std::int64_t, float, double, DateTime> value_;
};

using FormatArgs = std::vector<FormatArg>;

inline std::string ToText(const FormatArg& value) {
    return value.ToString();
}

// Fills "{0}" and "{1:00}"; "{{" and "}}" are braces. A slot without a value stays as it is written.
std::string FormatList(std::string_view text, const FormatArgs& values);

template <class... Values>
std::string Format(std::string_view text, const Values&... values) {
    return FormatList(text, {FormatArg(values)...});
}

}  // namespace engine
