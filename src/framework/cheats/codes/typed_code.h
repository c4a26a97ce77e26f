#pragma once

#include <string>
#include <string_view>

// What was typed into the code field.
struct TypedCode {
    // A first word of letters, digits and "-_@" is the code, and the rest of the line its parameter. Any other text is
    // all code.
    static TypedCode Split(std::string_view text);

    std::string code;
    std::string parameter;
};
