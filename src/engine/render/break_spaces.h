#pragma once

#include <string>
#include <string_view>

// Spaces that a text in a language written without them was given only to say where a line may wrap. They stay in
// the text, but are not drawn, wherever the text goes: whole, with its slots filled or joined to others.
namespace engine {

// `spaced` is `plain` with such spaces added.
void MarkBreakSpaces(std::string_view spaced, std::string_view plain);
// The text as it is drawn.
std::string WithoutBreakSpaces(std::string text);

}  // namespace engine
