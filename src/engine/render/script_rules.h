#pragma once

#include <string>
#include <string_view>
#include <vector>

// What each script asks of the lines that its texts break into, in one place. Thai, Chinese and Japanese may break
// between almost any two letters, so a line rather breaks after a space or a mark such as "、", or between two words,
// and inside such a stretch only when the stretch is longer than the line.
namespace engine {

// Put where a line may break that the rules of line breaking would hold together; it draws nothing.
inline constexpr std::string_view kMayBreak = "\u200b";

// Thai, Chinese or Japanese: written without spaces between words.
bool IsUnspaced(char32_t character);
// Chinese or Japanese, whose lines are balanced rather than the first filled.
bool HasChineseOrJapanese(std::string_view text);
// Thai, Chinese, Japanese or Korean: drawn in the fall-back fonts, and given spaces that only mark where a line may
// wrap.
bool HasAsianLetters(std::string_view text);
// Whether it may hold a stretch to keep on one line: in Thai, Chinese or Japanese, a word such as "e-mail", or a letter
// that ends a sentence, as in "Plan B.".
bool MayHoldKeeps(std::string_view text);

// Names that other texts take in, such as a world's in "<world> is locked". A name stays whole on a line while it fits;
// one wider than a line breaks in one same place wherever it stands, between the two of its words that part it most
// evenly, and inside a sentence only where it would on its own.
void SetNames(std::vector<std::string> names);

// Words of the language shown that a line keeps whole while they fit, where the dictionaries of the Unicode library
// would part them, such as a Thai loanword.
void SetWholeWords(std::vector<std::string> words);

// A stretch of text to keep on one line.
struct Keep {
    std::size_t begin = 0;  // In bytes.
    std::size_t end = 0;    // Before the spaces that end it.
    float width = 0;        // For whoever measures it.
};

// Those that the script keeps together whatever the room: a Korean word, which ends only at a space; a word written
// in katakana; the last three letters of a Chinese or Japanese sentence, so that a verb keeps its ending and a last
// line holds more than a kana or two; and what never opens a line with what it follows, such as the Thai "ๆ" and a
// Japanese particle after a closing bracket.
std::vector<Keep> Joined(const std::string& text);

// Short words joined by a hyphen, such as "x-ray", which a reader takes for one word: like any word, a text
// gets smaller, down to the smallest size it may have, before it breaks one at its hyphen.
std::vector<Keep> ShortHyphenedWords(const std::string& text);

// Those to keep on one line while they fit on one: the stretches between two pauses, the names and their halves, the
// words of Thai, Chinese and Japanese as the dictionaries of the Unicode library find them, Japanese phrases, a word
// and its mark with the word before, the words set whole, a short word joined by a hyphen and any such word in
// Cyrillic, and a letter or number that ends a sentence with the word before it. `breaks` are the offsets, in order,
// where the script lets a line break.
std::vector<Keep> KeepsOf(const std::string& text, const std::vector<std::size_t>& breaks);

}  // namespace engine
