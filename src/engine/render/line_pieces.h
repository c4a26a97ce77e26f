#pragma once

#include <string>
#include <vector>

// Where a line of Thai, Chinese or Japanese reads well when it breaks. Those scripts may break between almost any
// two letters, so a line rather breaks after a space or a mark such as "、", and inside the stretch between two such
// places only when the stretch is longer than the line.
namespace engine {

// Names that other texts take in, such as a world's in "<world> is locked". Inside a sentence a name breaks only
// where it would on its own.
void SetNames(std::vector<std::string> names);

// A stretch of text to keep on one line when it fits on one.
struct Keep {
    std::size_t begin = 0;  // In bytes.
    std::size_t end = 0;    // Before the spaces that end it.
    float width = 0;        // For whoever measures it.
};

// `breaks` are the offsets, in order, where the script lets a line break.
std::vector<Keep> KeepsOf(const std::string& text, const std::vector<std::size_t>& breaks);

}  // namespace engine
