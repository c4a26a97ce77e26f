#include "scenes/shell/question.h"

namespace question {
namespace {

using theme::At;

constexpr float kButtonsUp = 72;
constexpr Vec2 kHalfButton{200, 66};
constexpr float kHalfButtonX = 106;

}  // namespace

Label& Body(Node& panel, Sprite picture, const theme::Words& words) {
    const bool isIcon = picture.Size().x < 100;
    theme::Bob(theme::Picture(panel, "Picture", std::move(picture), At::Top(154, isIcon ? Vec2(130) : Vec2(209, 190)))
                   .GetNode(),
               4);
    return theme::Text(panel, "Description", words, At::Top(318, {410, 132}), theme::Font::Body, 23);
}

theme::ButtonParts LeftButton(Node& panel, std::string name, const theme::Words& words, theme::Hue hue) {
    return theme::PillButton(panel, std::move(name), words, At::Bottom(kButtonsUp, kHalfButton, -kHalfButtonX), hue);
}

theme::ButtonParts RightButton(Node& panel, std::string name, const theme::Words& words, theme::Hue hue) {
    return theme::PillButton(panel, std::move(name), words, At::Bottom(kButtonsUp, kHalfButton, kHalfButtonX), hue);
}

theme::ButtonParts OnlyButton(Node& panel, std::string name, const theme::Words& words) {
    return theme::PillButton(panel, std::move(name), words, At::Bottom(kButtonsUp, {250, kHalfButton.y}));
}

Node& HiddenPanel(Node& owner, const theme::Words& title) {
    Node& view = theme::Group(owner, "Popup").SetActive(false);
    theme::Shade(view);
    return theme::PopupPanel(view, {.title = title, .size = kPanelSize, .close = theme::PopupLook::Close::None});
}

}  // namespace question
