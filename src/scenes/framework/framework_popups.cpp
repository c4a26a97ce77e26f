#include "scenes/framework/framework_popups.h"

#include "framework/helpers/set_privacy_preferences.h"
#include "framework/navigation/nav_item_links.h"
#include "framework/navigation/popup_navigation_controller.h"
#include "framework/popups/alert_popups.h"
#include "framework/popups/out_of_app_popup.h"

using namespace Brasswick::CentrilizedManager;
using namespace theme;

namespace {

constexpr float kAnimationSeconds = 0.15f;
constexpr Vec2 kQuestionSize{460, 420};

struct Question {
    Words title;
    Sprite icon;
    Words message;
    Words accept;
    Words cancel;
    Hue acceptHue = Hue::Green;
    Hue cancelHue = Hue::Red;
};

struct QuestionParts {
    Label& message;
    ButtonParts accept;
    ButtonParts cancel;
};

QuestionParts FillQuestion(Node& panel, const Question& question) {
    constexpr Vec2 kAnswerSize{190, 64};
    const bool iconAlone = question.message.IsEmpty();
    Picture(panel, "Icon", question.icon, iconAlone ? At::Top(176, {170, 170}) : At::Top(112, {84, 84}));
    return {Text(panel, "Message", question.message, At::Top(228, {390, 132})),
            PillButton(panel, "Accept", question.accept, At::Bottom(72, kAnswerSize, 102), question.acceptHue),
            PillButton(panel, "Cancel", question.cancel, At::Bottom(72, kAnswerSize, -102), question.cancelHue)};
}

ConfirmationPopup& BuildConfirmation(Node& node, const Question& question) {
    Node& panel = DressNavigationItem(node, {.title = question.title, .size = kQuestionSize});
    const QuestionParts parts = FillQuestion(panel, question);
    auto& popup = node.Add<ConfirmationPopup>();
    popup.title = TitleOf(panel);
    popup.message = parts.message;
    popup.acceptButton = parts.accept.button;
    popup.acceptTitle = parts.accept.label;
    popup.cancelButton = parts.cancel.button;
    popup.cancelTitle = parts.cancel.label;
    CloseOf(panel).onClick.Subscribe(popup, [&popup] { popup.controller->PopNavigationItem(); });
    return popup;
}

void BuildExitQuestion(Node& node) {
    BuildConfirmation(node, {"popup_quit_game_title", "Icons/quit", "popup_quit_game_description",
                             "popup_quit_game_confirm_button", "popup_quit_game_cancel_button", Hue::Red, Hue::Green});
}

ConfirmationPopup& BuildPrivacyQuestion(Node& node, const std::string& message) {
    return BuildConfirmation(node, {Plain("Privacy"), "Icons/shield", Plain(message), Plain("Allow"), Plain("Refuse")});
}

using PrivacySwitch = void (SetPrivacyPreferences::*)();

Node::Builder OptOut(std::string message, PrivacySwitch allow, PrivacySwitch refuse) {
    return [=](Node& node) {
        const ConfirmationPopup& popup = BuildPrivacyQuestion(node, message);
        auto& preferences = node.Add<SetPrivacyPreferences>();
        popup.acceptButton->onClick.Subscribe(preferences, allow);
        popup.cancelButton->onClick.Subscribe(preferences, refuse);
    };
}

void RegisterPopup(const std::string& name, Node::Builder build) {
    engine::RegisterTemplate(PopupNavigationController::PopupPath + name, std::move(build));
}

}  // namespace

Node& DressNavigationItem(Node& item, const PopupLook& look) {
    item.Stretch().Add<CanvasGroup>();
    auto& shade = Shade(item, "Overlay", look.darkness).Add<CanvasGroup>();
    Node& panel = PopupPanel(item, look);
    const auto opening = [&shade, &panel](float t) {
        shade.alpha = t;
        panel.SetScale(engine::Eased(Ease::OutBack, t));
    };
    const auto closing = [opening](float t) { opening(1 - t); };
    item.Add<Animator>()
        .AddState({.name = "idle", .length = 0})
        .AddState({.name = NavigationItem::kOpenState, .length = kAnimationSeconds, .pose = opening, .next = "idle"})
        .AddState({.name = NavigationItem::kCloseState, .length = kAnimationSeconds, .pose = closing, .next = "idle"});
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
    Node& view = Group(popup.GetNode(), "View").SetActive(false);
    popup.panel = view;
    Shade(view);

    const Question question{"popup_quit_game_title",         "Icons/link", {},        "rate_yes_singleString",
                            "popup_quit_game_cancel_button", Hue::Blue,    Hue::Green};
    Node& panel = PopupPanel(view, {.title = question.title, .size = kQuestionSize});
    const QuestionParts parts = FillQuestion(panel, question);
    parts.accept.OnClick(popup, &OutOfAppPopup::Accept);
    parts.cancel.OnClick(popup, &OutOfAppPopup::Cancel);
    CloseOf(panel).onClick.Subscribe(popup, &OutOfAppPopup::Cancel);
}
