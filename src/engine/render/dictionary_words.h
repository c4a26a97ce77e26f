#pragma once

#include <string>
#include <vector>

// Thai, Chinese and Japanese are written without spaces between words, so where their words and Japanese phrases lie
// is looked up in the dictionaries of the Unicode library rather than seen in the text; and so are the rules by which
// Chinese lines break beside a quotation mark.
namespace engine {

struct Stretch {
    std::size_t begin = 0;  // In bytes.
    std::size_t end = 0;
};

// The words of letters, in order; spaces, marks and numbers are left out.
std::vector<Stretch> DictionaryWords(const std::string& text);

// Japanese phrases, in order: a word with the particles and endings that carry on from it, between
// which a Japanese line breaks best. Each ends before the spaces after it.
std::vector<Stretch> JapanesePhrases(const std::string& text);

// Where a Chinese line may break, in bytes, as the Unicode library's rules for Chinese have it; they let a line end
// before a quotation opens and after it closes, as beside a bracket.
std::vector<std::size_t> ChineseLineBreaks(const std::string& text);

}  // namespace engine
