/*
 * Builds the framework's popups in two ways. Those for the navigation stack are registered as
 * templates, dressed with shade, panel and opening and closing animations, and given a
 * confirmation component. The out-of-app popup is built straight onto a canvas and shows or hides
 * a view of its own. Both kinds take their body and their left and right buttons from the same
 * question layout.
 */
#include "scenes/framework/framework_popups.h"

#include "framework/helpers/set_privacy_preferences.h"
#include "framework/navigation/nav_item_links.h"
#include "framework/navigation/popup_navigation_controller.h"
#include "framework/popups/alert_popups.h"
#include "framework/popups/out_of_app_popup.h"
#include "scenes/shell/phrases.h"
#include "scenes/shell/question.h"

using namespace Brasswick::CentrilizedManager;
using namespace theme;

namespace {

constexpr float kAnimationSeconds = 0.15f;

struct Question {
    Words title;
    Sprite icon;
    Words message;
    Words accept;
    Words cancel;
    // The usual colouring is green to accept and red to cancel; a question whose safer answer is
    // to cancel has to pass its own hues.
    Hue acceptHue = Hue::Green;
    Hue cancelHue = Hue::Red;
};

ConfirmationPopup& BuildConfirmation(Node& node, const Question& asked) {
    // The panel comes first because title, body and buttons are all placed on it. The component
    // sits on the item's node, beside the animator and the links.
    Node& panel = DressNavigationItem(node, {.title = asked.title, .size = question::kPanelSize});
    const ButtonParts accept = question::RightButton(panel, "Accept", asked.accept, asked.acceptHue);
    const ButtonParts cancel = question::LeftButton(panel, "Cancel", asked.cancel, asked.cancelHue);
    auto& popup = node.Add<ConfirmationPopup>();
    popup.title = TitleOf(panel);
    popup.message = question::Body(panel, asked.icon, asked.message);
    popup.acceptButton = accept.button;
    popup.acceptTitle = accept.label;
    popup.cancelButton = cancel.button;
    popup.cancelTitle = cancel.label;
    // Dressing leaves the close button unwired, so it is connected here. It takes the item off the
    // stack without going through accept or cancel. The controller is looked up at the click, as
    // it is not yet set while the popup is being built.
    CloseOf(panel).onClick.Subscribe(popup, [&popup] { popup.controller->PopNavigationItem(); });
    return popup;
}

void BuildExitQuestion(Node& node) {
    // The hues are swapped from the defaults, so that quitting is red and staying is green.
    BuildConfirmation(node, {"popup_quit_game_title", "Icons/quit", "popup_quit_game_description",
                             "popup_quit_game_confirm_button", "popup_quit_game_cancel_button", Hue::Red, Hue::Green});
}

ConfirmationPopup& BuildPrivacyQuestion(Node& node, const std::string& message) {
    // Plain passes the wording itself, where the exit question passes text keys.
    return BuildConfirmation(node, {Plain("Privacy"), "Icons/shield", Plain(message), Plain("Allow"), Plain("Refuse")});
}

using PrivacySwitch = void (SetPrivacyPreferences::*)();

Node::Builder OptOut(std::string message, PrivacySwitch allow, PrivacySwitch refuse) {
    // Captures by value, because the builder runs after this function has returned and its
    // arguments are gone.
    return [=](Node& node) {
        const ConfirmationPopup& popup = BuildPrivacyQuestion(node, message);
        auto& preferences = node.Add<SetPrivacyPreferences>();
        // The methods are called on the preferences component of the same popup, so allowing and
        // refusing differ only in the method passed in.
        popup.acceptButton->onClick.Subscribe(preferences, allow);
        popup.cancelButton->onClick.Subscribe(preferences, refuse);
    };
}

void RegisterPopup(const std::string& name, Node::Builder build) {
    // The path prefix is part of the template's key, so a popup has to be asked for by the full
    // path and not by its bare name.
    engine::RegisterTemplate(PopupNavigationController::PopupPath + name, std::move(build));
}

}  // namespace

Node& DressNavigationItem(Node& item, const PopupLook& look) {
    item.Stretch().Add<CanvasGroup>();
    // The shade has a canvas group of its own, apart from the item's, so that it can fade while
    // the panel only changes size.
    auto& shade = Shade(item, "Overlay", look.darkness).Add<CanvasGroup>();
    Node& panel = PopupPanel(item, look);
    const auto opening = [&shade, &panel](float t) {
        shade.alpha = t;
        // This easing overshoots, so the panel grows slightly past its full size before it settles
        // at 1.
        panel.SetScale(engine::Eased(Ease::OutBack, t));
    };
    // Plays the opening backwards: at t = 0.25 it shows the opening's pose for 0.75. The opening
    // is copied in, as the local does not outlive this function.
    const auto closing = [opening](float t) { opening(1 - t); };
    // Opening and closing both return to the empty idle state, which has no pose and so leaves
    // shade and panel as the last animation set them.
    item.Add<Animator>()
        .AddState({.name = "idle", .length = 0})
        .AddState({.name = NavigationItem::kOpenState, .length = kAnimationSeconds, .pose = opening, .next = "idle"})
        .AddState({.name = NavigationItem::kCloseState, .length = kAnimationSeconds, .pose = closing, .next = "idle"});
    // One link for each direction, on the same node as the animator whose states they belong to.
    item.Add<NavItemOpenLink>();
    item.Add<NavItemCloseLink>();
    return panel;
}

void RegisterFrameworkPopups() {
    using Privacy = SetPrivacyPreferences;
    RegisterPopup("AppExitPopup", BuildExitQuestion);
    RegisterPopup("GDPR_OptOut", OptOut("May we and our partners use data about your play to choose the ads you see?",
                                        &Privacy::EnableGDPRTracking, &Privacy::DisableGDPRTracking));
    RegisterPopup("CCPA_OptOut", OptOut("May we share information about your device with our advertising partners?",
                                        &Privacy::EnableCCPATracking, &Privacy::DisableCCPATracking));
    RegisterPopup("IOS14PopUp", [](Node& node) {
        BuildPrivacyQuestion(node, "May the game track your activity across other companies' apps and websites?");
    });
}

void BuildOutOfAppPopup(Node& canvas) {
    auto& popup = Group(canvas, "OutOfAppPopup").Add<OutOfAppPopup>();
    // The component sits on the outer node and only the view below it starts hidden, so the
    // popup's own node stays active while nothing is shown.
    Node& view = Group(popup.GetNode(), "View").SetActive(false);
    popup.panel = view;
    Shade(view);

    Node& panel = PopupPanel(view, {.size = question::kPanelSize});
    // The texts are bound to phrases by member pointer, which is why the body and the buttons are
    // created with empty wording.
    BindPhrase(TitleOf(panel), &Phrases::leaveTitle);
    BindPhrase(question::Body(panel, "Icons/link", {}), &Phrases::leaveMessage);
    BindPhrase(*question::LeftButton(panel, "Cancel", {}, Hue::Green).OnClick(popup, &OutOfAppPopup::Cancel).label,
               &Phrases::stay);
    BindPhrase(*question::RightButton(panel, "Accept", {}, Hue::Blue).OnClick(popup, &OutOfAppPopup::Accept).label,
               &Phrases::open);
    // Closing counts as cancelling here, unlike in the navigation popups, where it only pops the
    // item.
    CloseOf(panel).onClick.Subscribe(popup, &OutOfAppPopup::Cancel);
}
