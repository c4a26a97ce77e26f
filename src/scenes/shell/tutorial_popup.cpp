/*
 * Builds the full-screen tutorial from two sibling groups, the comic and the welcome, of which
 * only the comic starts active. Taps on the comic go to ComicNextStep, which holds the Comic with
 * its list of panels. When the comic's node is disabled, a component on it enables the welcome,
 * and the welcome's button then calls ToggleVisibility on the popup's controller.
 */
#include "scenes/shell/tutorial_popup.h"

#include "scenes/theme/theme.h"
#include "ui/adaptation/tall_screen_adapters.h"
#include "ui/effects/activation_behaviours.h"
#include "ui/effects/entrance_animations.h"
#include "ui/effects/idle_motions.h"
#include "ui/shell/comic.h"
#include "ui/shell/popup_tutorial_controller.h"

namespace {

using theme::At;
using theme::Font;

// The OutBack ease runs a little past its end value and settles back, which gives the pop.
void PopInWhenShown(Node& node) {
    auto& entrance = node.Add<TadaAnimationBehaviour>();
    entrance.tadaDuration = 0.25f;
    entrance.ease = Ease::OutBack;
}

Node& BuildWelcome(Node& screen, PopupTutorialController& popup) {
    Node& welcome = theme::Group(screen, "Welcome").SetActive(false);
    Node& panel = theme::PopupPanel(
        welcome, {.title = "popup_tutorial_title", .size = {470, 560}, .close = theme::PopupLook::Close::None});
    PopInWhenShown(panel);
    theme::Rays(panel, At::Top(190, {270, 270})).GetNode().Add<AccelerometerParalax>().displacementForce = 16;
    // The scaler is given the outer group and the entrance sits on the panel inside it, so the two
    // do not work on the same node.
    auto& scaler = welcome.Add<iPhoneScaler>();
    scaler.toScale = {welcome};
    scaler.scale = 1.06f;
    theme::Bob(theme::Picture(panel, "Tumblett", "Heroine/pose_wink", At::Top(190, {242, 220})).GetNode());
    theme::Text(panel, "Description", "popup_tutorial_description", At::Top(378, {400, 110}), Font::Body, 23);
    theme::PillButton(panel, "Close", "popup_tutorial_call_to_action", At::Bottom(74, {280, 70}))
        .OnClick(popup, &PopupTutorialController::ToggleVisibility);
    return welcome;
}

Node& BuildComic(Node& screen) {
    constexpr int kPanels = 3;
    constexpr Vec2 kPanelSize{452, 245};
    constexpr float kPitch = 256;
    Node& page = theme::Group(screen, "Comic");
    auto& comic = page.Add<Comic>();
    auto& tapArea = page.Add<ComicNextStep>();
    tapArea.comicParent = comic;
    // The page's touch area and the button "Next" lead to the same NextStep, so a tap beside the
    // button counts too.
    page.Add<TouchArea>().onClick.Subscribe(tapArea, &ComicNextStep::NextStep);

    for (int i = 0; i < kPanels; ++i) {
        const std::string number = std::to_string(i + 1);
        // The first panel is the top one: the centres lie at 302, 46 and -210. The pitch of 256
        // leaves 11 between panels 245 high.
        const At at{{0, 46 + (1 - i) * kPitch}, kPanelSize};
        // The faint numbered frame holds the place of a panel not yet shown. It is 14 smaller each
        // way, so the panel covers it completely.
        Node& frame = theme::Picture(page, "Frame" + number, "Ui/rounded", {at.position, kPanelSize - 14.0f},
                                     theme::kWhite.WithAlpha(0.08f))
                          .GetNode();
        theme::Text(frame, "Number", theme::Plain(number), At::Fill(), Font::OnDark, 72).color.a = 0.2f;
        Node& panel = theme::Picture(page, "Panel" + number, "Comic/panel_" + number, at).GetNode().SetActive(false);
        PopInWhenShown(panel);
        // The list runs from the top panel down, in the order of the numbers on the frames.
        comic.comicPanels.emplace_back(panel);
    }
    theme::PillButton(page, "Next", "UI_TapToContinue", {{0, -392}, {340, 66}}, theme::Hue::Pink)
        .OnClick(tapArea, &ComicNextStep::NextStep);
    return page;
}

}  // namespace

void BuildTutorialPopup(Node& popups) {
    auto [popup, screen] = theme::Popup<PopupTutorialController>(
        popups, "PopupTutorial",
        {.close = theme::PopupLook::Close::None, .ribbon = false, .fullScreen = true, .darkness = 0.92f});
    // The welcome has to be built first, since the component on the comic takes a reference to it.
    Node& welcome = BuildWelcome(screen, popup);
    BuildComic(screen).Add<EnableDisableGOOnEnableDisable>().enableOnDisable = {welcome};
}
