/*
 * Fills, shows and closes a message whose buttons can each run an action and then close it. The
 * order matters: SetCallBacks drops every click handler of this component, the closing one
 * included, so ShowWarning has to come after it to subscribe that again.
 */
#include "framework/cheats/popup/warning_logic.h"

namespace {

void Offer(Button& button, const std::string& option) {
    button.GetNode().SetActive(!option.empty()).GetInChildren<Label>()->SetText(option);
}

}  // namespace

void WarningLogic::SetTexts(const std::string& text, const std::string& option1, const std::string& option2) {
    message->SetText(text);
    Offer(*yes, option1);
    Offer(*no, option2);
}

void WarningLogic::SetCallBacks(std::function<void()> yesAction, std::function<void()> noAction) {
    for (const Ref<Button> button : {yes, no}) button->onClick.Unsubscribe(*this);
    if (yesAction) yes->onClick.Subscribe(*this, std::move(yesAction));
    if (noAction) no->onClick.Subscribe(*this, std::move(noAction));
}

void WarningLogic::ShowWarning() {
    for (const Ref<Button> button : {yes, no}) button->onClick.Subscribe(*this, &WarningLogic::CloseWarning);
    GetNode().SetActive(true);
}

void WarningLogic::CloseWarning() {
    GetNode().SetActive(false);
    // Clears both buttons, so no action outlives its message.
    SetCallBacks({});
}

void WarningLogic::Tell(const std::string& text, const std::string& option) {
    // Without this, the action of an earlier question would run on this message's button.
    CloseWarning();
    SetTexts(text, option, "");
    ShowWarning();
}
