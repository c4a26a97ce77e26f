#pragma once

#include "framework/cheats/popup/browser_section.h"
#include "framework/cheats/popup/warning_logic.h"
#include "scenes/theme/theme.h"

// The parts of the testers' screens. Their words are plain English, and are never read as markup.
namespace tester {

inline constexpr Vec2 kSectionSize{460, 600};
inline constexpr float kLineHeight = 46;
inline constexpr float kGap = 6;

// A hidden section of the cheat popup, with its entry in the popup's list.
template <class T>
T& Section(Node& sections, std::string nodeName, std::string label) {
    T& section = theme::Group(sections, std::move(nodeName)).SetActive(false).Add<T>();
    section.name = std::move(label);
    return section;
}

// A hidden message that covers its section; add it last.
WarningLogic& Warning(Node& section);
// Gives a section its filter, its return button and its list, which ends `footer` above the section's bottom.
void BuildBrowser(BrowserSection& section, float footer = 0);
// A list on a sunken surface.
ScrollView& List(Node& parent, Margins margins);

// Containers. A stack is as high as its children and gives them its width; a card is a stack on a card.
Node& Stack(Node& parent, std::string name);
Node& Card(Node& node);
Node& Line(Node& parent, std::string name, float height = kLineHeight);

// What goes into a line, which needs only a width.
Label& Caption(Node& line, std::string name, const std::string& text, float width,
               theme::Font font = theme::Font::Caption);
theme::ButtonParts Action(Node& line, const std::string& name, float width, theme::Hue hue = theme::Hue::Blue,
                          const std::string& label = {});
InputField& Input(Node& line, std::string name, const std::string& hint, float width);
InputField& NumberInput(Node& line, std::string name, const std::string& hint, float width);
Toggle& LabelledCheckbox(Node& line, const std::string& name, const std::string& label, float width);

// A card's first line: a title over a description, which unfolds the card when touched.
struct Header {
    Button& button;
    Label& title;
    Label& description;
};
Header CardHeader(Node& line, float width);

}  // namespace tester
