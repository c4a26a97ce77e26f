#pragma once

#include <string>
#include <vector>

// Thai, Chinese and Japanese are written without spaces between words, so where their words and Japanese phrases lie
// is looked up in the dictionaries of the Unicode library rather than seen in the text.
namespace engine {

struct Stretch {
    std::size_t begin = 0;  // In bytes.
    std::size_t end = 0;
};

// The words of letters, in order; spaces, marks and numbers are left out.
std::vector<Stretch> DictionaryWords(const std::string& text);

// Japanese phrases, in order: a word with the particles and endings that carry on from it, as "見た目の", between
// which a Japanese line breaks best. Each ends before the spaces after it.
std::vector<Stretch> JapanesePhrases(const std::string& text);

}  // namespace engine
