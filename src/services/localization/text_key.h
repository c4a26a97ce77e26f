#pragma once

#include <string_view>

// The id of a row of the text sheets. Code takes a key as a TextKey, or as theme::Words, so that a check of the
// sources can find every key that the code asks for and that no sheet has.
using TextKey = std::string_view;
