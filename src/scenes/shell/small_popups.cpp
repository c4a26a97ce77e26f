/*
 * Builds the small question popups and subscribes their buttons to controller methods. Usually
 * theme::Popup gives a controller with its panel, question::Body fills the panel with a picture
 * and words, and the question button helpers add the answers. The free-space warning goes another
 * way: its controller sits on a group of its own, its panel comes from question::HiddenPanel, and
 * the controller is returned so that the calling scene can adapt it. Nodes that a controller works
 * on later are handed to it through its public fields.
 */
#include "scenes/shell/small_popups.h"

#include "scenes/shell/question.h"
#include "ui/debug/debug_behaviours.h"
#include "ui/debug/popup_debug_controller.h"
#include "ui/shell/popup_free_disk_space_controller.h"
#include "ui/shell/popup_quit_game_controller.h"
#include "ui/shell/rate_us_popups.h"

namespace {

using theme::At;
using theme::Hue;

// Names no controller type, because the single button needs nothing beyond HidePopup of
// PopupBaseController.
void BuildOfferWallPopup(Node& popups, std::string name, Sprite picture, const theme::Words& words) {
    auto [popup, panel] =
        theme::Popup(popups, std::move(name), {.title = "General_Gems", .size = question::kPanelSize});
    question::Body(panel, std::move(picture), words);
    question::OnlyButton(panel, "Ok", "popup_world_locked_ok_button").OnClick(popup, &PopupBaseController::HidePopup);
}

void BuildFunPopup(Node& popups) {
    auto [popup, panel] =
        theme::Popup<PopupFunController>(popups, "PopupFun", {.title = "game_title", .size = question::kPanelSize});
    // The body's label is placed anew to make room for the aside. It spans 254 to 330 below the
    // panel's top and the aside 332 to 380, so neither can grow without moving the other.
    question::Body(panel, "Heroine/pose_happy", "popup_prerate_us_description")
        .GetNode()
        .Place({0, -292}, {410, 76}, anchor::kTop);
    theme::Text(panel, "Aside", "popup_prerate_us_subtext", At::Top(356, {410, 48}), theme::Font::Caption);
    question::LeftButton(panel, "No", "rate_no_singleString").OnClick(popup, &PopupFunController::OnNoTap);
    question::RightButton(panel, "Yes", "rate_yes_singleString").OnClick(popup, &PopupFunController::OnYesTap);
}

void BuildRateUsPopup(Node& popups) {
    constexpr int kStars = 5;
    auto [popup, panel] = theme::Popup<RateUsPopupController>(
        popups, "PopupRateUS", {.title = "popup_rate_us_title", .size = question::kPanelSize});
    question::Body(panel, "Heroine/pose_love", "popup_rate_us_description")
        .GetNode()
        .Place({0, -344}, {410, 84}, anchor::kTop);
    // Five stars of 46 with four gaps of 4 take 246 of the row's 300. They are pictures without a
    // handler; the rating itself goes through the button "Rate".
    Node& stars = theme::Row(panel, "Stars", At::Top(274, {300, 46}), 4);
    for (int i = 0; i < kStars; ++i) theme::Picture(stars, "Star", "Icons/star", At::Sized(46, 46));
    question::LeftButton(panel, "Later", "rate_later_singleString").OnClick(popup, &RateUsPopupController::HidePopup);

    // One button serves both stores that the game is sold in.
    Node& rate = question::RightButton(panel, "Rate", "popup_rate_us_android_confirm_button_uptext")
                     .OnClick(popup, &RateUsPopupController::RateUs)
                     .node;
    // Both fields refer to the same node, so a change made through either one acts on this single
    // button.
    popup.buttonAndroid = rate;
    popup.buttonAmazon = rate;
}

}  // namespace

void BuildQuitAndOfferWallPopups(Node& popups) {
    auto [popup, panel] = theme::Popup<PopupQuitGameController>(
        popups, "PopupQuitGame", {.title = "popup_quit_game_title", .size = question::kPanelSize});
    question::Body(panel, "Heroine/pose_sad", "popup_quit_game_description");
    question::LeftButton(panel, "Quit", "popup_quit_game_confirm_button", Hue::Red)
        .OnClick(popup, &PopupQuitGameController::QuitGame);
    question::RightButton(panel, "Stay", "popup_quit_game_cancel_button")
        .OnClick(popup, &PopupQuitGameController::HidePopup);

    // These two differ only in name, picture and words, so a change to BuildOfferWallPopup reaches
    // both.
    BuildOfferWallPopup(popups, "PopupOfferWallExit", "Icons/clock", "offerwall_exit");
    BuildOfferWallPopup(popups, "PopupOfferWallSuccess", "Store/gems_3", "offerwall_success");
}

void BuildRatingPopups(Node& popups) {
    BuildFunPopup(popups);
    BuildRateUsPopup(popups);
}

void BuildDebugPopup(Node& canvas, Node& popups) {
    auto [popup, panel] =
        theme::Popup<PopupDebugController>(popups, "PopupDebug", {.title = theme::Plain("Debug"), .size = {400, 240}});
    // Both marks start inactive, 60 to either side of the panel's middle, so neither shows until
    // it is activated.
    popup.Success =
        theme::Picture(panel, "Success", "Icons/check", {{-60, -10}}, theme::kGreen).GetNode().SetActive(false);
    popup.Error = theme::Picture(panel, "Error", "Icons/warning", {{60, -10}}).GetNode().SetActive(false);

    // The button hangs from the canvas and not from the popup, so that it can be tapped while the
    // popup is hidden.
    const auto button = theme::IconButton(canvas, "DebugButton", "Icons/gear", At::Top(39, {44, 44}), Hue::Grey);
    button.node.Add<ShowHideDebugStuff>();
    button.OnClick(button.node.Add<DebugButtonController>(), &DebugButtonController::OpenPopup);
}

PopupFreeDiskSpaceController& BuildFreeDiskSpacePopup(Node& canvas) {
    auto& warning = theme::Group(canvas, "PopupFreeDiskSpace").Add<PopupFreeDiskSpaceController>();
    Node& panel = question::HiddenPanel(warning.GetNode(), "popup_free_space_low_title");
    // HiddenPanel returns the inner panel, while the controller needs the node around it. The
    // outer group with the controller is thus separate from the node that is hidden.
    warning.popup = panel.Parent();
    warning.content = question::Body(panel, "Icons/warning", {});
    question::LeftButton(panel, "Quit", "popup_free_space_low_close_button", Hue::Red)
        .OnClick(warning, &PopupFreeDiskSpaceController::CloseTumblett);
    // Two splash scenes look this button up by the name "Close", one to reword it and one to add a
    // handler, so the name has to stay as it is.
    question::RightButton(panel, "Close", "popup_free_space_low_dismiss_button")
        .OnClick(warning, &PopupFreeDiskSpaceController::ClosePopup);
    return warning;
}
