#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// A text with its <b> and <color=name|#hex> tags taken out. Anything else in angle brackets is just text.
struct StyledText {
    struct Span {
        std::size_t begin = 0;
        std::size_t end = std::string::npos;
        bool bold = false;  // Otherwise it is a span of colour.
        Color color;
    };

    std::string text;
    std::vector<Span> spans;  // Outer ones first.

    static StyledText Parse(std::string_view markup);
};

}  // namespace engine
