/*
 * Builds the popup for redeeming codes: an animated stage on top, the text field and button below,
 * and two nodes that stay hidden at first, the spinner and the confetti. BuildStage and BuildField
 * each fill part of the panel. The popup keeps references to the pieces it has to change, among
 * them the controller that sends the code.
 */
#include "scenes/cheats/code_popup.h"

#include "engine/widgets/input_field.h"
#include "framework/cheats/codes/popup_passcode_controller.h"
#include "framework/cheats/codes/tumbletta_password_controller.h"
#include "scenes/theme/theme.h"

using theme::At;

namespace {

void BuildStage(PopupPasscodeController& popup, Node& panel) {
    Node& stage = theme::Group(panel, "Stage", At::Top(176, {230, 230}));
    theme::Rays(stage, At::Fill(Margins::All(-12)));
    popup.heroine = theme::Picture(stage, "Tumblett", "Heroine/pose_wink", At::Sized(231, 210));
    theme::Bob(popup.heroine->GetNode(), 5);
    // The key and the gift get different last values, 2.6 and 2.3, so they do not bob in step.
    theme::Bob(theme::Picture(stage, "Key", "Icons/key", {{-146, -20}, {64, 64}}).GetNode().SetRotation(14), 7, 2.6f);
    theme::Bob(theme::Picture(stage, "Gift", "Icons/gift", {{146, -20}, {64, 64}}).GetNode().SetRotation(-12), 7, 2.3f);
    theme::Sparkles(stage, At::Sized(360, 190));
}

PasswordController& BuildField(Node& owner, Node& panel) {
    constexpr int kLongestText = 120;
    InputField& field = theme::Field(panel, "Code", "popup_passcode_input_field_hint", At::Top(398, {400, 68}));
    field.characterLimit = kLongestText;
    field.label->style.size = 25;
    // Hint and typed text share one alignment, so the text does not jump when typing starts.
    field.label->style.align = field.placeholder->style.align = anchor::kCentre;

    // The controller sits on the popup's own node, not on the field, and is returned so that the
    // popup can hold it as codeField.
    auto& controller = owner.Add<TumblettaPasswordController>();
    controller._inputField = field;
    controller._acceptButton =
        theme::PillButton(panel, "Redeem", "popup_passcode_redeem_button_uptext", At::Bottom(76, {250, 68})).button;
    controller.cheats = PasswordController::LocalCodes();
    // Submitting the field sends the code too, without the button.
    field.onSubmit.Subscribe(controller, &PasswordController::SendReward);
    return controller;
}

}  // namespace

void BuildCodePopup(Node& popups) {
    auto [popup, panel] = theme::Popup<PopupPasscodeController>(popups, "PopupPasscode",
                                                                {.title = "popup_passcode_title", .size = {470, 566}});
    BuildStage(popup, panel);
    popup.message = theme::Text(panel, "Message", "popup_passcode_description", At::Top(324, {400, 62}));
    popup.codeField = BuildField(popup.GetNode(), panel);
    // Stands to the right of the button: the button reaches 250 / 2 = 125 from the middle, and the
    // spinner starts at 166 - 22 = 144.
    popup.spinner = theme::Picture(panel, "Spinner", "Ui/spinner", At::Bottom(78, {44, 44}, 166), theme::kViolet)
                        .GetNode()
                        .SetActive(false);
    theme::Spin(*popup.spinner, 1.2f);
    // Centred at 176 like the stage, so the confetti bursts around the heroine.
    popup.celebration = theme::Confetti(panel, At::Top(176)).GetNode().SetActive(false);
}
