#pragma once

#include <map>
#include <string>
#include <vector>

#include "drive/screen_survey.h"

// How a drawn text's lines break, judged by each script's rules, from outside the text engine.
namespace line_breaks {

// Thai, Chinese or Japanese: written without spaces between words.
bool IsUnspaced(char32_t c);

// Between two sentences, joined the way that languages written with spaces join them.
bool HasSpaceAfterAWideMark(const std::string& text);

// A line ends inside a word, before a closing mark, with a lone kana, or a sentence's last letters start the next
// line; or a line opens with a Thai mark such as "ๆ" or a Japanese particle that follows a closing bracket. Empty when
// the lines break well.
std::string LineBreakFault(const drive::ShownText& shown);

// A Thai, Chinese or Japanese line breaks inside a stretch between two pauses, or inside one of `names`, although
// that would fit on a line. Empty when it does not.
std::string StretchFault(const drive::ShownText& shown, const std::vector<std::u32string>& names);

// A line holds a lone Chinese or Japanese letter and its mark, or a lone Thai, Chinese or Japanese word and its mark,
// where the letter or word before could join them; a Thai, Chinese or Japanese word, as the Unicode library's
// dictionaries or `wholeWords` have it, a short word joined by a hyphen such as "peut-être", or any such Russian word,
// breaks inside although it fits on a line; a word of a script written with spaces holds the first line of a Chinese or
// Japanese paragraph alone, although more would fit; or a letter or number that ends a sentence, as in "vitamin C.",
// opens a line apart from the word before, although they would fit together. Empty when none does.
std::string WordFault(const drive::ShownText& shown, const std::vector<std::u32string>& wholeWords);

// Where each name breaks once across the texts that take it in: a name wider than its line breaks in one same place
// everywhere.
class NameBreaks {
public:
    // Empty, or the fault when `shown` breaks one of `names` once, elsewhere than a text before it did.
    std::string Note(const drive::ShownText& shown, const std::vector<std::u32string>& names);

private:
    std::map<std::u32string, std::pair<std::size_t, std::string>> places_;  // In letters, and the path that broke it.
};

}  // namespace line_breaks
