/*
 * Handles UTF-8 text: changes of case, splitting and joining, parsing of values, cuts that respect
 * letters, and conversion to and from code points and UTF-16. Case mapping and the conversions
 * from UTF-8 decode through NextCodePoint and encode through the single-character ToUtf8 or as
 * surrogate pairs, with U+FFFD standing in for what cannot be decoded. The two functions that
 * shorten text find their cut with ICU's break iterator, which works in byte offsets here.
 */
#include "engine/core/strings.h"

#include <locale.h>
#include <wctype.h>

#include <fmt/core.h>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstPairedCodePoint = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;

bool IsAmong(char32_t unit, char32_t surrogates) {
    return unit >= surrogates && unit < surrogates + kSurrogateCount;
}

bool IsSurrogate(char32_t unit) {
    return IsAmong(unit, kHighSurrogates) || IsAmong(unit, kLowSurrogates);
}

// Maps one code point to one code point, so a letter whose other case takes two letters is not
// expanded. The result may still differ from the text in bytes.
std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    static const locale_t unicode = [] {
        const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        // Where the system has no C.UTF-8 locale, the plain C locale takes over, which changes the
        // case of ASCII letters only.
        return utf8 ? utf8 : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::string mapped;
    mapped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) mapped += ToUtf8(char32_t{map(NextCodePoint(text, at), unicode)});
    return mapped;
}

// Making an iterator loads its rules, so each thread keeps one.
icu::BreakIterator& LetterBreaks() {
    thread_local const std::unique_ptr<icu::BreakIterator> letters = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) throw std::runtime_error(std::string("No letter breaks: ") + u_errorName(status));
        return made;
    }();
    return *letters;
}

// Calls `find` with the iterator reading the text straight from UTF-8, in bytes, and gives what it found.
template <class Find>
std::size_t FindInLetters(std::string_view text, Find find) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU's break positions are 32-bit, so of a longer text only the first INT32_MAX bytes are
    // looked at.
    const auto length = static_cast<int64_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    const std::unique_ptr<UText, decltype(&utext_close)> source(utext_openUTF8(nullptr, text.data(), length, &status),
                                                                &utext_close);
    icu::BreakIterator& letters = LetterBreaks();
    letters.setText(source.get(), status);
    // When ICU fails, the answer is 0, which callers take as a cut at the very start.
    const std::size_t found = U_SUCCESS(status) ? find(letters) : 0;
    static const icu::UnicodeString nothing;
    letters.setText(nothing);  // So that it keeps no pointer into `text`.
    return found;
}

// The end of the last whole letter within the first `mostBytes`.
std::size_t LettersWithin(std::string_view text, std::size_t mostBytes) {
    if (mostBytes >= text.size()) return text.size();
    std::size_t cut = mostBytes;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to where one begins.
    // In "aé", three bytes long, a limit of 2 falls inside the é and moves to 1.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;  // The iterator stops at characters.
    return FindInLetters(text, [&](icu::BreakIterator& letters) {
        const auto at = static_cast<int32_t>(cut);
        // A cut inside a letter goes back to that letter's start. The iterator's DONE is -1, which
        // max turns into 0.
        return static_cast<std::size_t>(std::max(letters.isBoundary(at) ? at : letters.preceding(at), 0));
    });
}

// Where a start of at most `mostLetters` letters ends that leaves room for an ellipsis, or npos when the whole text
// is no longer. The walk goes no further than the letters it counts.
std::size_t CutBeforeLetter(std::string_view text, std::size_t mostLetters) {
    constexpr std::size_t kWhole = std::string_view::npos;
    return FindInLetters(text, [&](icu::BreakIterator& letters) {
        std::size_t cut = 0;
        int32_t end = letters.first();
        for (std::size_t taken = 0; taken < mostLetters; ++taken) {
            // The cut trails one letter behind the end, which leaves the ellipsis its place. With
            // a limit of 3, "abcd" ends the loop with cut 2 and end 3; one more letter follows, so
            // the result is "ab" and the ellipsis. For "abc" nothing follows, and it stays whole.
            cut = static_cast<std::size_t>(end);
            end = letters.next();
            if (end == icu::BreakIterator::DONE) return kWhole;
        }
        return letters.next() == icu::BreakIterator::DONE ? kWhole : cut;
    });
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string digits = Trim(text);
    const char* end = digits.data() + digits.size();
    // from_chars takes a minus but no plus, so a leading plus is skipped. In "+-5" it is left in
    // place, which makes the parse fail rather than give -5.
    const char* begin = digits.data() + (digits.starts_with('+') && !digits.starts_with("+-") ? 1 : 0);
    Number value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Text left over, as in "12px", fails, as does a number out of range. from_chars also reads
    // "inf" and "nan" as floating-point values; isfinite turns those away.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string ToLower(std::string_view text) {
    return MapCase(text, towlower_l);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, towupper_l);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::string Trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    // Some character outside the set exists at this point, so the search from the back finds one
    // too. For "  ab " first is 2 and the last is 3, which gives a length of 2.
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // With an empty `from`, Split gives the text as one piece, so it comes back unchanged.
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it is ruled out and the text stays one
    // piece. "a,,b" gives "a", "" and "b"; a separator at the end leaves an empty last piece.
    for (auto at = text.find(separator); !separator.empty() && at != std::string_view::npos;
         at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const auto& piece : pieces) {
        // Compares addresses rather than contents, so a later piece equal to the first still gets
        // its separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::string TextStart(std::string_view text, std::size_t mostBytes) {
    if (text.size() <= mostBytes) return std::string(text);
    // The limit holds for the quoted part alone; the dots and the byte count come on top of it.
    return fmt::format("{}... ({} bytes)", text.substr(0, LettersWithin(text, mostBytes)), text.size());
}

std::string FirstLetters(std::string_view text, std::size_t mostLetters) {
    // No room even for the ellipsis, so the result is empty however long the text is.
    if (mostLetters == 0) return {};
    const std::size_t cut = CutBeforeLetter(text, mostLetters);
    if (cut == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, cut)) + "\u2026";
}

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    // The position must lie inside the text. It moves on before any check, so loops over broken
    // text still come to an end.
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin needlessly long forms
    // of ASCII, and from 0xF5 on the value would exceed U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. For é, bytes C3 A9,
    // that is 3, and the loop makes 3 << 6 | 0x29, which is U+00E9.
    char32_t codePoint = lead & (0x3F >> following);
    for (; following > 0; --following, ++position) {
        // The position stays on the byte that does not fit, so the next call reads it as a new
        // start and no valid character after a broken one is lost.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return kReplacementCharacter;
        codePoint = codePoint << 6 | (text[position] & 0x3F);
    }
    return codePoint;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t at = 0; at < text.size();) codePoints += NextCodePoint(text, at);
    return codePoints;
}

std::string ToUtf8(char32_t codePoint) {
    if (codePoint < 0x80) return {static_cast<char>(codePoint)};
    if (codePoint > kLastCodePoint || IsSurrogate(codePoint)) codePoint = kReplacementCharacter;

    int following = codePoint >= kFirstPairedCodePoint ? 3 : codePoint >= 0x800 ? 2 : 1;
    // The shift leaves the length mark in the low byte: C0, E0 or F0 for 1, 2 or 3 following
    // bytes. U+20AC has two, so its lead is E0 | 2, and the loop adds 82 and AC.
    std::string bytes{static_cast<char>(0xFF80U >> following | codePoint >> (6 * following))};
    while (following-- > 0) bytes += static_cast<char>(0x80 | (codePoint >> (6 * following) & 0x3F));
    return bytes;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) text += ToUtf8(codePoint);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : ToCodePoints(text)) {
        if (codePoint < kFirstPairedCodePoint) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // The offset above U+10000 has 20 bits, ten for each half. U+1F600 has offset 0xF600,
            // which gives 0x3D and 0x200, so the pair is D83D DE00.
            units += static_cast<char16_t>(kHighSurrogates + (codePoint - kFirstPairedCodePoint) / kSurrogateCount);
            units += static_cast<char16_t>(kLowSurrogates + (codePoint - kFirstPairedCodePoint) % kSurrogateCount);
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t at = 0; at < units.size(); ++at) {
        char32_t codePoint = units[at];
        // Only a high unit directly followed by a low one makes a pair, and both are consumed. A
        // surrogate on its own goes to ToUtf8 as it is and becomes U+FFFD.
        if (IsAmong(codePoint, kHighSurrogates) && at + 1 < units.size() && IsAmong(units[at + 1], kLowSurrogates)) {
            codePoint =
                kFirstPairedCodePoint + (codePoint - kHighSurrogates) * kSurrogateCount + units[++at] - kLowSurrogates;
        }
        text += ToUtf8(codePoint);
    }
    return text;
}

}  // namespace engine
