#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere. Nothing here depends on the system's locale.
namespace engine {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string Trim(std::string_view text, std::string_view characters = " \t\r\n\v\f");
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
// A letter is what a reader takes for one: a character with its marks, a flag, an emoji of several people. Neither
// of these cuts one apart.
// At most `mostBytes` of the text's start, followed by the whole length when it was cut: for a log line or a message
// that quotes what another program sent.
std::string TextStart(std::string_view text, std::size_t mostBytes);
// At most `mostLetters` letters of the text's start, the last of them an ellipsis when it was cut: for what a player
// reads, who has no use for a count of bytes.
std::string FirstLetters(std::string_view text, std::size_t mostLetters);

// The whole text must be the value, white space around it aside. Numbers may have a sign and must fit their type.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);  // "true" or "false" in any letter case.

// Reads the character at `position` and moves past it. A broken sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(char32_t codePoint);
std::string ToUtf8(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

}  // namespace engine
