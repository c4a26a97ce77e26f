/*
 * Fixes the places of picture, text and buttons for a panel of kPanelSize, so that the popups
 * differ only in words, pictures and colours. The caller makes the panel first, by HiddenPanel or
 * as a popup of the theme, then adds the body and the buttons. Use either OnlyButton or the left
 * and right pair: all sit at the same height and would overlap.
 */
#include "scenes/shell/question.h"
#include "ui/effects/idle_motions.h"

namespace question {
namespace {

using theme::At;

constexpr float kPictureDown = 160;
constexpr float kButtonsUp = 72;
constexpr Vec2 kHalfButton{200, 66};
// Half of 200 plus 6: the pair leaves 12 between the buttons and ends 206 from the middle, within
// the panel's 235.
constexpr float kHalfButtonX = 106;

}  // namespace

Label& Body(Node& panel, Sprite picture, const theme::Words& words) {
    // Measured before the picture is moved away below. One 96 wide is shown at 130 x 130, one 300
    // wide at 220 x 200.
    const bool isIcon = picture.Size().x < 100;
    theme::Picture(panel, "Glow", "Ui/glow", At::Top(kPictureDown, Vec2(250)), theme::kLemon.WithAlpha(0.8f));
    Node& shown =
        theme::Picture(panel, "Picture", std::move(picture), At::Top(kPictureDown, isIcon ? Vec2(130) : Vec2(220, 200)))
            .GetNode();
    auto& bobbing = shown.Add<FloatWithCurve>();
    bobbing.floating = {{0, 0}, {0.5f, 1, Ease::InOutSine}, {1, 0, Ease::InOutSine}};
    bobbing.speed = 2;
    bobbing.distance = 8;
    return theme::Text(panel, "Description", words, At::Top(318, {410, 132}), theme::Font::Body, 23);
}

theme::ButtonParts LeftButton(Node& panel, std::string name, const theme::Words& words, theme::Hue hue) {
    return theme::PillButton(panel, std::move(name), words, At::Bottom(kButtonsUp, kHalfButton, -kHalfButtonX), hue);
}

theme::ButtonParts RightButton(Node& panel, std::string name, const theme::Words& words, theme::Hue hue) {
    return theme::PillButton(panel, std::move(name), words, At::Bottom(kButtonsUp, kHalfButton, kHalfButtonX), hue);
}

theme::ButtonParts OnlyButton(Node& panel, std::string name, const theme::Words& words) {
    return theme::PillButton(panel, std::move(name), words, At::Bottom(kButtonsUp, {300, kHalfButton.y}));
}

Node& HiddenPanel(Node& owner, const theme::Words& title) {
    // Holds both the shade and the panel, so one switch shows or hides the two; callers reach it
    // as the panel's parent.
    Node& view = theme::Group(owner, "Popup").SetActive(false);
    theme::Shade(view);
    return theme::PopupPanel(view, {.title = title, .size = kPanelSize, .close = theme::PopupLook::Close::None});
}

}  // namespace question
