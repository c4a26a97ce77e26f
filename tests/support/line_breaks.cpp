#include "support/line_breaks.h"

#include <unicode/brkiter.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/strings.h"

namespace line_breaks {
namespace {

bool IsKana(char32_t c) {
    return (c >= 0x3041 && c <= 0x30ff && c != 0x30fb) || (c >= 0xff66 && c <= 0xff9f);
}

// With the long-vowel mark, but not the middle dot between two words.
bool IsKatakana(char32_t c) {
    return (c >= 0x30a1 && c <= 0x30ff && c != 0x30fb) || (c >= 0xff66 && c <= 0xff9f);
}

bool EndsSentence(char32_t c) {
    return std::u32string_view(U"。｡！!？?").find(c) != std::u32string_view::npos;
}

// Chinese and Japanese.
bool IsDense(char32_t c) {
    return (c >= 0x3041 && c <= 0x30ff && c != 0x30fb) || (c >= 0x3400 && c <= 0x9fff) || (c >= 0xff66 && c <= 0xff9f);
}

// Of the scripts that are written with spaces between words: Latin, Greek, Cyrillic, Korean.
bool IsSpacedLetter(char32_t c) {
    return (c < 0x80 && std::isalnum(static_cast<int>(c))) || (c >= 0xc0 && c <= 0x52f && c != 0xd7 && c != 0xf7) ||
           (c >= 0x1100 && c <= 0x11ff) || (c >= 0x3130 && c <= 0x318f) || (c >= 0xac00 && c <= 0xd7a3);
}

bool IsClosingMark(char32_t c) {
    return std::u32string_view(U")]｝〕〉》」』】〙〗〟’”｠»、。，．！？）：；%,.:;!?").find(c) !=
           std::u32string_view::npos;
}

// With the signs that go before what they belong to.
bool IsOpeningMark(char32_t c) {
    return std::u32string_view(U"([｛〔〈《「『【〘〖〝‘“｟«（#$£¥＄￥￦").find(c) != std::u32string_view::npos;
}

bool IsThai(char32_t c) {
    return c >= 0xe01 && c <= 0xe5b;
}

// Of a word, in any script; anything else is a space or a mark.
bool IsWordLetter(char32_t c) {
    return IsSpacedLetter(c) || IsDense(c) || IsThai(c) || (c >= 0xff10 && c <= 0xff19) ||
           (c >= 0xff21 && c <= 0xff3a) || (c >= 0xff41 && c <= 0xff5a);
}

// Chinese characters with no kana nor Hangul: Chinese, which draws its quotation marks as wide as its letters.
bool IsChinese(std::u32string_view text) {
    return std::ranges::any_of(text, [](char32_t c) { return c >= 0x3400 && c <= 0x9fff; }) &&
           std::ranges::none_of(text, [](char32_t c) { return IsKana(c) || (c >= 0xac00 && c <= 0xd7a3); });
}

// About how wide a text is drawn, in halves of a Chinese character.
std::size_t Units(std::u32string_view text, bool chinese) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t units = 0;
    for (const char32_t c : text) {
        const bool wide = (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf) ||
                          (c >= 0xac00 && c <= 0xd7a3) || (c >= 0xf900 && c <= 0xfaff) ||
                          (c >= 0xff00 && c <= 0xff60) ||
                          (chinese && (c == U'‘' || c == U'’' || c == U'“' || c == U'”'));
        const bool thaiMark = c == 0xe31 || (c >= 0xe34 && c <= 0xe3a) || (c >= 0xe47 && c <= 0xe4e);
        units += wide ? 2 : thaiMark ? 0 : 1;
    }
    return units;
}

// Where a Thai, Chinese or Japanese line had better break: after a space or a mark such as "、", but not before a
// closing mark, or before an opening mark or a sign such as "#".
struct Stretches {
    struct Span {
        std::size_t begin, end;
    };

    std::u32string text;
    std::vector<bool> pause;   // Before each letter, and at the end.
    std::vector<Span> joined;  // The last three letters of a sentence, which stay together.

    explicit Stretches(const std::string& drawn) : text(engine::ToCodePoints(drawn)), pause(text.size() + 1, true) {
        std::vector<std::size_t> letters;  // Of the paragraph.
        std::size_t sentence = 0;          // The first of `letters` in the sentence.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const char32_t c = i < text.size() ? text[i] : '\n';
            // Not at a space between two words of a script written with spaces, as in "100 MB", nor after such a
            // word that opens a paragraph, which had better share its first line.
            if (i > 0 && i < text.size())
                pause[i] = text[i - 1] == ' '
                               ? i == 1 || !IsSpacedLetter(text[i - 2]) ||
                                     (!IsSpacedLetter(c) && !(IsUnspaced(c) && OpensWithOneWord(i - 1)))
                               : (!IsWordLetter(text[i - 1]) && !IsOpeningMark(text[i - 1]) && !IsClosingMark(c)) ||
                                     IsOpeningMark(c);
            if (IsWordLetter(c)) letters.push_back(i);
            // But a sentence of a kana or two keeps the letters before it.
            const std::size_t inSentence = letters.size() - sentence;
            const bool onlyKana = std::all_of(letters.begin() + static_cast<std::ptrdiff_t>(sentence), letters.end(),
                                              [&](std::size_t at) { return IsKana(text[at]); });
            if ((c == '\n' || EndsSentence(c)) && !letters.empty() && IsDense(text[letters.back()]) &&
                (inSentence > 3 || (onlyKana && inSentence > 0 && letters.size() > 3))) {
                std::size_t begin = letters[letters.size() - 3];
                while (begin > 0 && IsSpacedLetter(text[begin]) && IsSpacedLetter(text[begin - 1])) --begin;
                joined.push_back({begin, c == '\n' ? i : i + 1});
            }
            if (EndsSentence(c)) sentence = letters.size();
            if (c == '\n') {
                letters.clear();
                sentence = 0;
            }
        }
    }

    // Whether all before `end` in its paragraph is letters of a script written with spaces.
    bool OpensWithOneWord(std::size_t end) const {
        const std::size_t start = text.rfind('\n', end) == std::u32string::npos ? 0 : text.rfind('\n', end) + 1;
        return end > start && std::all_of(text.begin() + start, text.begin() + end, IsSpacedLetter);
    }

    // From the pause before `at` to the one after it, within `bounds`.
    Span Around(std::size_t at, Span bounds) const {
        Span span{at, at};
        while (span.begin > bounds.begin && !pause[span.begin]) --span.begin;
        while (span.end < bounds.end && !pause[span.end]) ++span.end;
        return span;
    }

    // With the letters that stay with it.
    std::u32string_view Reach(Span span) const {
        for (bool grew = true; grew;) {
            grew = false;
            for (const Span other : joined) {
                if (other.begin >= span.end || other.end <= span.begin) continue;
                grew = grew || other.begin < span.begin || other.end > span.end;
                span = {std::min(span.begin, other.begin), std::max(span.end, other.end)};
            }
        }
        return std::u32string_view(text).substr(span.begin, span.end - span.begin);
    }
};

bool IsCyrillic(char32_t c) {
    return c >= 0x400 && c <= 0x4ff;
}

constexpr std::u32string_view kParticles = U"をはがにでともへのや";

// Letters of a word joined by hyphens, the hyphens counted, that a reader takes in at once, as "peut-être".
constexpr std::ptrdiff_t kShortHyphenedWord = 15;

// Where the word starts before a lone letter or number at `at` that ends a sentence or a clause after a space, as the
// "C" in "vitamin C."; `at` when there is none.
std::size_t WordOfTrailingLetter(const std::u32string& text, std::size_t at) {
    if (at < 2 || at >= text.size() || !IsSpacedLetter(text[at]) || text[at - 1] != ' ' ||
        !IsSpacedLetter(text[at - 2]))
        return at;
    std::size_t end = at + 1;
    if (end < text.size() && IsSpacedLetter(text[end])) return at;
    while (end < text.size() && IsClosingMark(text[end])) ++end;
    if (end < text.size() && text[end] != '\n' && !(end > at + 1 && text[end] == ' ')) return at;
    std::size_t begin = at - 2;
    while (begin > 0 && IsSpacedLetter(text[begin - 1])) --begin;
    return begin;
}

struct Span {
    std::size_t begin, end;  // In letters.
};

// The words of letters in Thai, Chinese or Japanese, as the dictionaries of the Unicode library see them, and those of
// `wholeWords`.
std::vector<Span> WordsOf(const std::u32string& text, const std::vector<std::u32string>& wholeWords) {
    UErrorCode status = U_ZERO_ERROR;
    thread_local const std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    iterator->setText(units);
    std::vector<Span> words;
    for (int32_t begin = iterator->first(), end = iterator->next(); end != icu::BreakIterator::DONE;
         begin = end, end = iterator->next()) {
        const Span word{static_cast<std::size_t>(units.countChar32(0, begin)),
                        static_cast<std::size_t>(units.countChar32(0, end))};
        if (iterator->getRuleStatus() >= UBRK_WORD_LETTER &&
            std::any_of(text.begin() + word.begin, text.begin() + word.end, IsUnspaced))
            words.push_back(word);
    }
    for (const std::u32string& word : wholeWords) {
        for (std::size_t at = text.find(word); at != std::u32string::npos; at = text.find(word, at + 1))
            words.push_back({at, at + word.size()});
    }
    return words;
}

// The line breaks of a text, with the widest of its lines.
struct Breaks {
    std::u32string text;
    std::vector<std::u32string> lines;
    std::vector<std::size_t> at;       // Of the letter after each line in `text`, but the last.
    std::vector<bool> opensParagraph;  // Of each line.
    std::size_t widest = 0;
    bool chinese = IsChinese(text);

    explicit Breaks(const drive::ShownText& shown) : text(engine::ToCodePoints(shown.text)) {
        std::size_t next = 0;
        for (const std::string& line : shown.lines) {
            lines.push_back(engine::ToCodePoints(line));
            widest = std::max(widest, Units(lines.back(), chinese));
            opensParagraph.push_back(next == 0 || (next <= text.size() && text[next - 1] == '\n'));
            next += lines.back().size();
            if (next < text.size() && text[next] == '\n') ++next;
            at.push_back(next);
        }
        at.pop_back();
    }

    std::size_t UnitsOf(std::u32string_view part) const { return Units(part, chinese); }

    std::size_t UnitsOf(std::size_t begin, std::size_t end) const {
        return Units(std::u32string_view(text).substr(begin, end - begin), chinese);
    }
};

}  // namespace

bool IsUnspaced(char32_t c) {
    return IsDense(c) || IsThai(c);
}

bool HasSpaceAfterAWideMark(const std::string& text) {
    const std::u32string letters = engine::ToCodePoints(text);
    for (std::size_t i = 0; i + 2 < letters.size(); ++i) {
        if (std::u32string_view(U"。！？、，").find(letters[i]) != std::u32string_view::npos && letters[i + 1] == ' ' &&
            IsDense(letters[i + 2]))
            return true;
    }
    return false;
}

std::string StretchFault(const drive::ShownText& shown, const std::vector<std::u32string>& names) {
    const Stretches stretches(shown.text);
    const std::u32string& text = stretches.text;
    if (shown.overflow || shown.lines.size() < 2 || std::ranges::none_of(text, IsUnspaced)) return "";
    const bool chinese = IsChinese(text);
    std::size_t widest = 0;
    for (const std::string& line : shown.lines) widest = std::max(widest, Units(engine::ToCodePoints(line), chinese));
    const auto fits = [&](Stretches::Span span) {
        const std::u32string_view stretch = stretches.Reach(span);
        return Units(stretch, chinese) <= widest && std::ranges::any_of(stretch, IsUnspaced);
    };
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < shown.lines.size(); ++i) {
        at += engine::ToCodePoints(shown.lines[i]).size();
        if (at < text.size() && text[at] == '\n') {
            ++at;
            continue;
        }
        for (const std::u32string& name : names) {
            for (std::size_t found = text.find(name); found != std::u32string::npos;
                 found = text.find(name, found + 1)) {
                if (found < at && at < found + name.size() && fits(stretches.Around(at, {found, found + name.size()})))
                    return "breaks inside a name";
            }
        }
        if (!stretches.pause[at] && fits(stretches.Around(at, {0, text.size()})))
            return "breaks inside a stretch that fits on a line";
    }
    return "";
}

std::string NameBreaks::Note(const drive::ShownText& shown, const std::vector<std::u32string>& names) {
    const std::u32string text = engine::ToCodePoints(shown.text);
    std::vector<std::size_t> at;  // Of the letter after each line, but the last.
    for (std::size_t i = 0, next = 0; i + 1 < shown.lines.size(); ++i) {
        next += engine::ToCodePoints(shown.lines[i]).size();
        if (next < text.size() && text[next] == '\n') {
            ++next;
            continue;
        }
        at.push_back(next);
    }
    for (const std::u32string& name : names) {
        for (std::size_t found = text.find(name); found != std::u32string::npos; found = text.find(name, found + 1)) {
            std::vector<std::size_t> inside;
            for (const std::size_t each : at) {
                if (each > found && each < found + name.size()) inside.push_back(each - found);
            }
            if (inside.size() != 1) continue;
            const auto [first, isFirst] = places_.try_emplace(name, inside.front(), shown.path);
            if (!isFirst && first->second.first != inside.front())
                return "breaks a name elsewhere than " + first->second.second +
                       " does: " + engine::Join(shown.lines, "/");
        }
    }
    return "";
}

std::string LineBreakFault(const drive::ShownText& shown) {
    std::size_t next = 0;
    for (std::size_t i = 0; i < shown.lines.size(); ++i) {
        const std::u32string line = engine::ToCodePoints(shown.lines[i]);
        std::u32string letters = line;
        std::erase_if(letters, [](char32_t c) {
            return c == ' ' || c == 0x3000 || IsClosingMark(c) ||
                   std::u32string_view(U"([｛〔〈《「『【〘〖〝‘“｟«（").find(c) != std::u32string_view::npos;
        });
        if (shown.lines.size() > 1 && !letters.empty() && letters.size() <= 2 && std::ranges::all_of(letters, IsKana)) {
            return "leaves a kana alone on a line";
        }
        next += shown.lines[i].size();
        if (i + 1 == shown.lines.size() || line.empty() || shown.text.substr(next, 1) == "\n") {
            next += shown.text.substr(next, 1) == "\n";
            continue;
        }
        const std::u32string following = engine::ToCodePoints(shown.lines[i + 1]);
        const char32_t before = line.back(), after = following.front();
        if (IsClosingMark(after)) return "breaks a line before a closing mark";
        if (after == U'ๆ' || after == U'ฯ') return "opens a line with a Thai mark that belongs to the word before";
        const std::size_t last = line.find_last_not_of(U' ');
        if (kParticles.find(after) != std::u32string_view::npos && last != std::u32string::npos &&
            std::u32string_view(U")]｝〕〉》」』】〙〗〟’”｠»）").find(line[last]) != std::u32string_view::npos)
            return "opens a line with the particle of the bracket before";
        if (IsSpacedLetter(before) && IsSpacedLetter(after)) return "breaks a line inside a word";
        if (IsKatakana(before) && IsKatakana(after)) return "breaks a line inside a katakana word";
        const std::size_t end = std::ranges::find_if(following, EndsSentence) - following.begin();
        if (end > 0 && end <= 2 && end < following.size() && IsDense(before) &&
            std::all_of(following.begin(), following.begin() + end, IsDense)) {
            return "leaves the end of a sentence to the next line";
        }
    }
    return "";
}

std::string WordFault(const drive::ShownText& shown, const std::vector<std::u32string>& wholeWords) {
    if (shown.overflow || shown.lines.size() < 2) return "";
    const Breaks breaks(shown);
    const std::u32string& text = breaks.text;
    const std::vector<Span> words =
        std::ranges::any_of(text, IsUnspaced) ? WordsOf(text, wholeWords) : std::vector<Span>{};
    for (std::size_t i = 0; i + 1 < breaks.lines.size(); ++i) {
        const std::u32string& line = breaks.lines[i];
        const std::u32string& following = breaks.lines[i + 1];
        const std::size_t at = breaks.at[i];
        if (line.empty() || following.empty() || breaks.opensParagraph[i + 1]) continue;
        // Only a lone letter and its marks, where the letter before could come down to join it.
        std::u32string letters = following;
        std::erase_if(letters, [](char32_t c) { return c == ' ' || IsClosingMark(c); });
        if (letters.size() == 1 && IsDense(letters[0]) && following.size() > 1 && IsDense(line.back()) &&
            breaks.UnitsOf(following) + breaks.UnitsOf(line.substr(line.size() - 1)) <= breaks.widest)
            return "leaves a lone letter and its mark on a line";
        for (const Span word : words) {
            const std::size_t width = breaks.UnitsOf(word.begin, word.end);
            if (word.begin < at && at < word.end && width <= breaks.widest)
                return "breaks a word inside: " + engine::ToUtf8(text.substr(word.begin, word.end - word.begin));
            // Only a word and its marks, where the word before could come down to join it.
            if (word.begin != at || letters.size() != word.end - word.begin || following.size() == letters.size())
                continue;
            for (const Span before : words) {
                if (before.end == at && breaks.UnitsOf(following) + breaks.UnitsOf(before.begin, at) <= breaks.widest)
                    return "leaves a lone word and its mark on a line";
            }
        }
        std::u32string_view word = line;
        while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
        if (breaks.opensParagraph[i] && !word.empty() && std::ranges::all_of(word, IsSpacedLetter) &&
            IsDense(following.front()) &&
            breaks.UnitsOf(line) + 1 + breaks.UnitsOf(following.substr(0, 1)) <= breaks.widest)
            return "leaves a word alone on the first line of a paragraph";
        if (line.size() >= 2 && line.back() == '-' && IsSpacedLetter(line[line.size() - 2]) &&
            IsSpacedLetter(following[0])) {
            const std::size_t begin = text.rfind(' ', at) == std::u32string::npos ? 0 : text.rfind(' ', at) + 1;
            const std::size_t end = std::min(text.find_first_of(U" \n", at), text.size());
            const auto word = std::u32string_view(text).substr(begin, end - begin);
            const auto letters = std::ranges::count_if(word, [](char32_t c) { return c == '-' || IsSpacedLetter(c); });
            if ((letters <= kShortHyphenedWord || std::ranges::any_of(word, IsCyrillic)) &&
                breaks.UnitsOf(begin, end) <= breaks.widest)
                return "breaks a word at its hyphen";
        }
        if (const std::size_t word = WordOfTrailingLetter(text, at);
            word != at && breaks.UnitsOf(word, std::min(text.find_first_of(U" \n", at), text.size())) <= breaks.widest)
            return "leaves a letter alone on a line, apart from the word before";
    }
    return "";
}

}  // namespace line_breaks
