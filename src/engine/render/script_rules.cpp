#include "engine/render/script_rules.h"

#include <glib.h>

#include <algorithm>
#include <map>

#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/render/dictionary_words.h"

namespace engine {
namespace {

struct Names {
    std::vector<std::string> names;
    std::map<std::string, std::size_t> breaks;  // Where each breaks when wider than a line, in bytes; 0 for nowhere.
};

struct WholeWords {
    std::vector<std::string> words;
};

// Hiragana that follow a word as its particle.
constexpr std::u32string_view kParticles = U"をはがにでともへのや";

// A word joined by hyphens of no more letters than this, the hyphens counted, is read at a glance, as "e-mail" is; a
// longer one may break after a hyphen, as a compound does.
constexpr std::size_t kShortHyphenedWord = 15;

// Thai marks that belong to the word before, ๆ saying it again and ฯ cutting it short, and so never open a line.
constexpr std::u32string_view kThaiMarksAfterAWord = U"ๆฯ";

gunichar At(const std::string& text, std::size_t offset) {
    return g_utf8_get_char(text.c_str() + offset);
}

std::size_t Previous(const std::string& text, std::size_t offset) {
    return g_utf8_prev_char(text.c_str() + offset) - text.c_str();
}

bool Has(std::string_view text, bool (*is)(gunichar)) {
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        if (is(g_utf8_get_char(at))) return true;
    }
    return false;
}

bool IsAmong(gunichar character, std::u32string_view among) {
    return among.find(character) != std::u32string_view::npos;
}

bool IsHan(gunichar character) {
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_HAN;
}

bool IsHiragana(gunichar character) {
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_HIRAGANA;
}

// With the long-vowel marks and the halfwidth voicing marks, which Unicode files under no script of their own, but
// without the middle dot that stands between two words.
bool IsKatakana(gunichar character) {
    if (character == 0x30fc || character == 0xff70 || character == 0xff9e || character == 0xff9f) return true;
    return character != 0x30fb && g_unichar_get_script(character) == G_UNICODE_SCRIPT_KATAKANA;
}

bool IsKana(gunichar character) {
    return IsHiragana(character) || IsKatakana(character);
}

bool IsChineseOrJapanese(gunichar character) {
    return IsHan(character) || IsKana(character);
}

bool IsThai(gunichar character) {
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_THAI;
}

bool IsKorean(gunichar character) {
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_HANGUL;
}

bool IsAsian(gunichar character) {
    return IsUnspaced(character) || IsKorean(character) || g_unichar_iswide(character);
}

bool IsCyrillic(gunichar character) {
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_CYRILLIC;
}

bool IsLetter(gunichar character) {
    return !g_unichar_isspace(character) && !g_unichar_ispunct(character);
}

// With the signs that go before what they belong to, as in "#tag" and "$5".
bool IsOpening(gunichar character) {
    const GUnicodeType type = g_unichar_type(character);
    return type == G_UNICODE_OPEN_PUNCTUATION || type == G_UNICODE_INITIAL_PUNCTUATION ||
           IsAmong(character, U"#$£¥＄￥￦");
}

bool IsClosing(gunichar character) {
    return g_unichar_ispunct(character) && !IsOpening(character);
}

bool EndsSentence(gunichar character) {
    return IsAmong(character, U"。｡！!？?");
}

// Of a script written with spaces, such as "MB" or "100".
bool IsSpacedWord(gunichar character) {
    return g_unichar_isalnum(character) && !IsUnspaced(character);
}

// After a space or a mark that closes something, or before one that opens: where the text itself pauses. A space
// between two words of a script written with spaces, as in "100 MB", is no pause of the text around it.
bool IsPause(const std::string& text, std::size_t offset) {
    std::size_t previous = Previous(text, offset);
    // A character that draws nothing only lets a line break; the text pauses, or not, where it stands.
    while (previous > 0 && text.compare(previous, kMayBreak.size(), kMayBreak) == 0)
        previous = Previous(text, previous);
    const gunichar before = At(text, previous), after = At(text, offset);
    if (g_unichar_isspace(before)) {
        return previous == 0 || !IsSpacedWord(At(text, Previous(text, previous))) || !IsSpacedWord(after);
    }
    return IsClosing(before) || IsOpening(after);
}

struct Letter {
    std::size_t offset;
    gunichar character;
};

std::vector<Letter> LettersOf(const std::string& text) {
    std::vector<Letter> letters;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        letters.push_back({static_cast<std::size_t>(at - text.c_str()), g_utf8_get_char(at)});
    return letters;
}

bool HasUnspaced(std::string_view text) {
    return Has(text, [](gunichar c) { return IsUnspaced(c); });
}

void Add(std::vector<Keep>& keeps, const std::string& text, std::size_t begin, std::size_t end) {
    while (end > begin && g_unichar_isspace(At(text, Previous(text, end)))) end = Previous(text, end);
    if (HasUnspaced(std::string_view(text).substr(begin, end - begin))) keeps.push_back({begin, end});
}

std::size_t Next(const std::string& text, std::size_t offset) {
    return g_utf8_next_char(text.c_str() + offset) - text.c_str();
}

// Of more than one letter, each of one to four bytes.
bool IsLonger(const std::string& text, Stretch stretch) {
    return stretch.end > stretch.begin && Next(text, stretch.begin) < stretch.end;
}

// The words of the list held whole that the dictionaries part, where the text holds them.
std::vector<Stretch> WholeWordsIn(const std::string& text) {
    std::vector<Stretch> found;
    for (const std::string& word : RunLocal<WholeWords>().words) {
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
            found.push_back({at, at + word.size()});
    }
    return found;
}

// The words of the text as the dictionaries find them, where each of `whole` is one.
std::vector<Stretch> WordsOf(const std::string& text, const std::vector<Stretch>& whole) {
    std::vector<Stretch> words = DictionaryWords(text);
    for (const Stretch word : whole) {
        const auto first = std::ranges::find_if(words, [&](Stretch each) { return each.end > word.begin; });
        const auto last = std::find_if(first, words.end(), [&](Stretch each) { return each.begin >= word.end; });
        const Stretch joined{first == last ? word.begin : std::min(first->begin, word.begin),
                             first == last ? word.end : std::max(std::prev(last)->end, word.end)};
        words.insert(words.erase(first, last), joined);
    }
    return words;
}

// Letters that take room of their own: a Thai vowel or tone mark sits above or below the letter before.
std::size_t SpacingLetters(const std::string& text, std::size_t begin, std::size_t end) {
    std::size_t letters = 0;
    for (std::size_t at = begin; at < end; at = Next(text, at))
        letters += g_unichar_type(At(text, at)) != G_UNICODE_NON_SPACING_MARK;
    return letters;
}

// Where a name breaks when it is wider than a line, found in the name alone so that it is the same wherever the name
// stands: between the two of its words that part it most evenly. 0 when it has a single word.
std::size_t BreakOfName(const std::string& name) {
    std::map<std::string, std::size_t>& known = RunLocal<Names>().breaks;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    const std::size_t letters = SpacingLetters(name, 0, name.size());
    std::size_t best = 0, bestOff = letters;
    for (const Stretch word : WordsOf(name, WholeWordsIn(name))) {
        if (word.end == 0 || word.end >= name.size()) continue;
        const std::size_t before = SpacingLetters(name, 0, word.end);
        const std::size_t off = before * 2 > letters ? before * 2 - letters : letters - before * 2;
        if (off < bestOff) {
            best = word.end;
            bestOff = off;
        }
    }
    return known[name] = best;
}

// Each whole, or in the parts that it pauses between, as it would be on its own; and a name that does not pause, in its
// two halves, so that one wider than a line breaks only between them.
void AddNames(std::vector<Keep>& keeps, const std::string& text, const std::vector<std::size_t>& pauses) {
    for (const std::string& name : RunLocal<Names>().names) {
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + name.size())) {
            std::size_t from = at;
            for (const std::size_t pause : pauses) {
                if (pause <= at || pause >= at + name.size()) continue;
                Add(keeps, text, from, pause);
                from = pause;
            }
            Add(keeps, text, from, at + name.size());
            if (from > at) continue;
            if (const std::size_t half = BreakOfName(name); half > 0) {
                Add(keeps, text, at, at + half);
                Add(keeps, text, at + half, at + name.size());
            }
        }
    }
}

// Words as the dictionaries find them; but Japanese ones by the phrase, a word with the particles and endings that
// carry on from it, since a reader takes them in together. A kanji keeps the hiragana that end it,
// which the dictionary sometimes leaves to the next phrase, and a phrase that would end inside one of `whole` ends
// before it, as a phrase that runs on into the honorific ご ends before the word that ご opens.
void AddDictionaryWords(std::vector<Keep>& keeps, const std::string& text, const std::vector<Stretch>& words,
                        const std::vector<Stretch>& whole) {
    if (!Has(text, IsKana)) {
        for (const Stretch word : words) {
            if (IsLonger(text, word)) Add(keeps, text, word.begin, word.end);
        }
        return;
    }
    std::vector<Stretch> phrases;
    for (const Stretch phrase : JapanesePhrases(text)) {
        if (!phrases.empty() && phrases.back().end == phrase.begin && IsHan(At(text, Previous(text, phrase.begin))) &&
            IsHiragana(At(text, phrase.begin))) {
            phrases.back().end = phrase.end;
        } else {
            phrases.push_back(phrase);
        }
    }
    for (std::size_t i = 0; i + 1 < phrases.size();) {
        Stretch& phrase = phrases[i];
        const Stretch next = phrases[i + 1];
        const auto cut = std::ranges::find_if(whole, [&](Stretch word) {
            return next.begin == phrase.end && word.begin < phrase.end && phrase.end < word.end;
        });
        if (cut == whole.end()) {
            ++i;
        } else if (cut->begin > phrase.begin) {
            phrase.end = phrases[++i].begin = cut->begin;
        } else {
            phrase.end = next.end;
            phrases.erase(phrases.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
    for (const Stretch phrase : phrases) {
        if (IsLonger(text, phrase)) Add(keeps, text, phrase.begin, phrase.end);
    }
}

// A word and the marks that close it, with the word before, as a word and its comma: on a line of their own, a word and
// its mark read as cut off from what they end.
void AddWordsBeforeMarks(std::vector<Keep>& keeps, const std::string& text, const std::vector<Stretch>& words) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i - 1].end != words[i].begin) continue;
        std::size_t end = words[i].end;
        while (end < text.size() && IsClosing(At(text, end))) end = Next(text, end);
        if (end > words[i].end) Add(keeps, text, words[i - 1].begin, end);
    }
}

// A word of a script written with spaces that opens a paragraph, with the letter after it, as a Latin name before
// Chinese: alone on the first line, it would read as a heading.
void AddOpeningWords(std::vector<Keep>& keeps, const std::string& text) {
    for (std::size_t start = 0; start < text.size(); start = text.find('\n', start) + 1) {
        std::size_t at = start;
        while (at < text.size() && IsSpacedWord(At(text, at))) at = g_utf8_next_char(text.c_str() + at) - text.c_str();
        const std::size_t space = at;
        while (at < text.size() && text[at] == ' ') ++at;
        if (space > start && at > space && at < text.size() && IsUnspaced(At(text, at)))
            keeps.push_back({start, static_cast<std::size_t>(g_utf8_next_char(text.c_str() + at) - text.c_str())});
        if (text.find('\n', start) == std::string::npos) break;
    }
}

// Such as "e-mail" and "x-ray", whose parts a reader takes for one word: a short one, and unless
// `onlyShort` in Cyrillic any, since a particle such as "-то" would read as cut off from its word.
void AddHyphenedWords(std::vector<Keep>& keeps, const std::string& text, bool onlyShort = false) {
    const std::vector<Letter> letters = LettersOf(text);
    const auto inWord = [&](std::size_t i) { return IsSpacedWord(letters[i].character); };
    const auto joins = [&](std::size_t i) {
        return letters[i].character == '-' && i > 0 && i + 1 < letters.size() && inWord(i - 1) && inWord(i + 1);
    };
    for (std::size_t i = 1; i + 1 < letters.size(); ++i) {
        if (!joins(i)) continue;
        std::size_t begin = i - 1, end = i + 1;
        while (begin > 0 && (inWord(begin - 1) || joins(begin - 1))) --begin;
        while (end + 1 < letters.size() && (inWord(end + 1) || joins(end + 1))) ++end;
        const bool cyrillic = std::any_of(letters.begin() + begin, letters.begin() + end + 1,
                                          [](const Letter& each) { return IsCyrillic(each.character); });
        const std::size_t endOffset = end + 1 < letters.size() ? letters[end + 1].offset : text.size();
        if ((cyrillic && !onlyShort) || end + 1 - begin <= kShortHyphenedWord)
            keeps.push_back({letters[begin].offset, endOffset});
        i = end;
    }
}

// A letter or number alone after a space that ends a sentence or a clause, as in "Plan B." and "type 2.", with the
// word before and the marks after it: on a line of its own it reads as cut off from the word that it belongs to.
std::vector<Stretch> TrailingLettersOf(std::string_view text) {
    std::vector<Stretch> found;
    for (std::size_t space = text.find(' '); space != std::string_view::npos; space = text.find(' ', space + 1)) {
        if (space == 0 || space + 1 >= text.size()) continue;
        const char* letter = text.data() + space + 1;
        const char* after = g_utf8_next_char(letter);
        const char* end = text.data() + text.size();
        if (!IsSpacedWord(g_utf8_get_char(letter))) continue;
        const char* marks = after;
        while (marks < end && *marks != '-' && IsClosing(g_utf8_get_char(marks))) marks = g_utf8_next_char(marks);
        const bool ends =
            marks == end || *marks == '\n' || (marks > after && g_unichar_isspace(g_utf8_get_char(marks)));
        const char* word = g_utf8_prev_char(text.data() + space);
        if (!ends || !IsSpacedWord(g_utf8_get_char(word))) continue;
        while (word > text.data() && IsSpacedWord(g_utf8_get_char(g_utf8_prev_char(word))))
            word = g_utf8_prev_char(word);
        found.push_back({static_cast<std::size_t>(word - text.data()), static_cast<std::size_t>(marks - text.data())});
    }
    return found;
}

// What never opens a line, with what it follows: a Thai mark such as "ๆ", even after a space, and a Japanese particle
// after a closing bracket or quote, as "を" after "」".
void AddFollowers(std::vector<Keep>& spans, const std::string& text) {
    const std::vector<Letter> letters = LettersOf(text);
    for (std::size_t i = 1; i < letters.size(); ++i) {
        const gunichar character = letters[i].character;
        const GUnicodeType before = g_unichar_type(letters[i - 1].character);
        const bool closed = before == G_UNICODE_CLOSE_PUNCTUATION || before == G_UNICODE_FINAL_PUNCTUATION;
        std::size_t from = i - 1;
        if (IsAmong(character, kThaiMarksAfterAWord)) {
            while (from > 0 && g_unichar_isspace(letters[from].character)) --from;
        } else if (!closed || !IsAmong(character, kParticles)) {
            continue;
        }
        const std::size_t end = i + 1 < letters.size() ? letters[i + 1].offset : text.size();
        spans.push_back({letters[from].offset, end});
    }
}

}  // namespace

bool IsUnspaced(char32_t character) {
    return IsThai(character) || IsChineseOrJapanese(character);
}

bool HasChineseOrJapanese(std::string_view text) {
    return Has(text, IsChineseOrJapanese);
}

bool HasAsianLetters(std::string_view text) {
    return Has(text, IsAsian);
}

bool MayHoldKeeps(std::string_view text) {
    return Contains(text, "-") || HasUnspaced(text) || !TrailingLettersOf(text).empty();
}

void SetNames(std::vector<std::string> names) {
    std::erase_if(names, [](const std::string& name) {
        return g_utf8_strlen(name.c_str(), std::ssize(name)) < 2 || !HasUnspaced(name);
    });
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    RunLocal<Names>().names = std::move(names);
    RunLocal<Names>().breaks.clear();
}

void SetWholeWords(std::vector<std::string> words) {
    RunLocal<WholeWords>().words = std::move(words);
    RunLocal<Names>().breaks.clear();  // Found among the words, which these join.
}

std::vector<Keep> Joined(const std::string& text) {
    std::vector<Keep> spans;
    const auto keep = [&](std::size_t begin, std::size_t end) {
        if (end > begin) spans.push_back({begin, end});
    };
    std::size_t word = 0, katakana = std::string::npos;
    bool korean = false;
    std::vector<std::size_t> letters, words;  // Where each starts, in the paragraph so far.
    std::size_t sentence = 0;                 // The first of `letters` in the sentence.
    bool onlyKana = true;                     // Of the sentence.
    gunichar lastLetter = 0;
    for (const char* at = text.c_str();; at = g_utf8_next_char(at)) {
        const std::size_t offset = at - text.c_str();
        const gunichar character = *at ? g_utf8_get_char(at) : 0;
        const bool space = character == 0 || g_unichar_isspace(character);
        if (space) {
            if (korean) keep(word, offset);
            korean = false;
            word = offset + 1;
        } else if (IsKorean(character)) {
            korean = true;
        }
        if (IsKatakana(character) && katakana == std::string::npos) katakana = offset;
        if (!IsKatakana(character) && katakana != std::string::npos) {
            keep(katakana, offset);
            katakana = std::string::npos;
        }
        const std::size_t next = g_utf8_next_char(at) - text.c_str();
        if (character != 0 && IsLetter(character)) {
            letters.push_back(offset);
            words.push_back(IsChineseOrJapanese(character) ? offset : word);
            lastLetter = character;
            onlyKana = onlyKana && IsKana(character);
        }
        const bool paragraphEnd = character == 0 || character == '\n';
        // A sentence of a kana or two keeps the letters before it; a Chinese one stands on its own.
        const std::size_t inSentence = letters.size() - sentence;
        if ((paragraphEnd || EndsSentence(character)) && IsChineseOrJapanese(lastLetter) &&
            (inSentence > 3 || (onlyKana && inSentence > 0 && letters.size() > 3))) {
            keep(words[letters.size() - 3], paragraphEnd ? offset : next);
        }
        if (EndsSentence(character)) {
            sentence = letters.size();
            onlyKana = true;
        }
        if (paragraphEnd) {
            letters.clear();
            words.clear();
            sentence = 0;
            onlyKana = true;
        }
        if (character == 0) break;
    }
    AddFollowers(spans, text);
    return spans;
}

std::vector<Keep> ShortHyphenedWords(const std::string& text) {
    std::vector<Keep> words;
    if (Contains(text, "-")) AddHyphenedWords(words, text, true);
    return words;
}

std::vector<Keep> KeepsOf(const std::string& text, const std::vector<std::size_t>& breaks) {
    std::vector<std::size_t> pauses{0};
    for (const std::size_t at : breaks) {
        if (at > 0 && at < text.size() && IsPause(text, at)) pauses.push_back(at);
    }
    pauses.push_back(text.size());
    std::vector<Keep> keeps;
    AddNames(keeps, text, pauses);
    for (std::size_t i = 0; i + 1 < pauses.size(); ++i) Add(keeps, text, pauses[i], pauses[i + 1]);
    if (HasUnspaced(text)) {
        const std::vector<Stretch> whole = WholeWordsIn(text);
        const std::vector<Stretch> words = WordsOf(text, whole);
        AddDictionaryWords(keeps, text, words, whole);
        AddWordsBeforeMarks(keeps, text, words);
        for (const Stretch word : whole) keeps.push_back({word.begin, word.end});
    }
    AddOpeningWords(keeps, text);
    AddHyphenedWords(keeps, text);
    for (const Stretch letter : TrailingLettersOf(text)) keeps.push_back({letter.begin, letter.end});
    return keeps;
}

}  // namespace engine
