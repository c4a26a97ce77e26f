/*
 * Inserts spaces into UTF-16 text and converts it back to UTF-8. Punctuation is tried first, and
 * even spacing runs only if that added nothing. Both ask CanBreakBefore about each place, so the
 * rules on what must stay together live there.
 */
#include "services/localization/line_breaks.h"

#include "engine/core/strings.h"

namespace {

// Lengths and positions count UTF-16 units.
constexpr std::size_t kFirstPunctuationBreak = 12;
constexpr std::size_t kLongestRun = 16;

constexpr std::u16string_view followingCharacters =
    u")]｝〕〉》」』】〙〗〟’”｠»ヽ‐゠–〜?!‼⁇⁈⁉・、%,.:;。！？］）：；＝}¢°†‡℃〆％，．";
constexpr std::u16string_view leadingCharacters = u"([｛〔〈《「『【〘〖〝‘“｟«$—…‥［（{£¥々〇〉》」＄｠￥￦ #";

struct Range {
    char16_t first;
    char16_t last;

    bool Holds(char16_t unit) const { return unit >= first && unit <= last; }
};

// Units that belong to the character before them.
constexpr Range kContinuations[] = {
    {0x0300, 0x036F},  // Accents.
    {0x0E30, 0x0E3A},  // Thai vowels after, above and below a consonant.
    {0x0E47, 0x0E4E},  // Thai tone marks.
    {0x200D, 0x200D},  // The joiner.
    {0x3099, 0x309A},  // Kana voicing marks.
    {0xDC00, 0xDFFF},  // The second half of a surrogate pair.
    {0xFE00, 0xFE0F},  // Variation selectors.
};
constexpr Range kThaiLeadingVowels{0x0E40, 0x0E44};

bool IsAmong(char16_t unit, std::u16string_view units) {
    return units.find(unit) != std::u16string_view::npos;
}

// The position must be at least 1 and below the size, since the units on both sides of it are
// read.
bool CanBreakBefore(std::u16string_view text, std::size_t position) {
    // The nearest brace to the left decides. In "ab{0}" position 4 finds the opening brace and is
    // refused, while position 2, just before the slot, finds none.
    const auto brace = text.find_last_of(u"{}", position - 1);
    const bool inSlot = brace != std::u16string_view::npos && text[brace] == u'{';
    return !inSlot && !kThaiLeadingVowels.Holds(text[position - 1]) &&
           std::ranges::none_of(kContinuations, [&](Range range) { return range.Holds(text[position]); });
}

bool BreakAtPunctuation(std::u16string& text) {
    const std::size_t length = text.size();
    for (std::size_t next = kFirstPunctuationBreak; next < text.size(); ++next) {
        if (IsAmong(text[next - 1], followingCharacters) && IsAmong(text[next], leadingCharacters) &&
            CanBreakBefore(text, next)) {
            text.insert(next, u" ");
            // After a space goes in at 12, the opening character sits at 13 and the loop resumes
            // at 15, past both.
            next += 2;
        }
    }
    return text.size() > length;
}

void BreakEvenly(std::u16string& text) {
    if (text.size() <= kLongestRun) return;
    // For 40 units this gives 2 breaks and a step of 13. Spaces go in at 13 and 27, the extra 1
    // stepping over the space just added, which leaves runs of 13, 13 and 14. A place that may not
    // be broken slides forward, and later ones count from there.
    const std::size_t breaks = text.size() / kLongestRun;
    const std::size_t step = text.size() / (breaks + 1);
    std::size_t position = step;
    for (std::size_t made = 0; made < breaks; ++made, position += step + 1) {
        while (position < text.size() && !CanBreakBefore(text, position)) ++position;
        if (position < text.size()) text.insert(position, u" ");
    }
}

}  // namespace

std::string InsertBreakSpaces(std::string_view text) {
    std::u16string units = engine::ToUtf16(text);
    if (!BreakAtPunctuation(units)) BreakEvenly(units);
    return engine::ToUtf8(units);
}
