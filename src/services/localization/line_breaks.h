#pragma once

#include <string>
#include <string_view>

// Adds spaces to a text written without any, where it may wrap: between closing and opening punctuation, or failing
// that at even distances. A space never lands inside a character or a slot such as {0}.
std::string InsertBreakSpaces(std::string_view text);
