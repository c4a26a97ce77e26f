/*
 * Shows the state of the code field as a message, a pose, a spinner and a celebration. Selecting
 * the field or opening the popup invites a code, the start of a request shows the wait, and the
 * outcome replaces it. Each change goes through Say(), which resets both effects.
 */
#include "framework/cheats/codes/popup_passcode_controller.h"

#include "engine/widgets/input_field.h"
#include "services/audio/audio_manager.h"
#include "services/localization/localize_me.h"

void PopupPasscodeController::OnCreate() {
    codeField->OnRequestStart.Subscribe(*this, &PopupPasscodeController::Wait);
    codeField->onOutcome.Subscribe(*this, &PopupPasscodeController::React);
    codeField->_inputField->onSelect.Subscribe(*this, &PopupPasscodeController::Invite);
}

// Invites first, so that the popup never opens on an old answer.
void PopupPasscodeController::ShowPopup() {
    Invite();
    PopupBaseController::ShowPopup();
}

// Only a popup about to open needs the invitation; one about to close keeps its message.
void PopupPasscodeController::ToggleVisibility() {
    if (!IsVisible()) Invite();
    PopupBaseController::ToggleVisibility();
}

// The answer goes by itself, so that nobody has to delete it letter by letter.
void PopupPasscodeController::Invite() {
    // Text that the player typed is kept; only an answer is cleared.
    if (codeField->ShowsAnswer()) codeField->SetInputText("");
    Say("popup_passcode_description", "wink");
}

void PopupPasscodeController::Wait() {
    Say("popup_passcode_description", "surprised");
    // Must follow Say(), which switches the spinner off.
    spinner->SetActive(true);
}

void PopupPasscodeController::React(PasswordController::Outcome outcome) {
    using enum PasswordController::Outcome;
    switch (outcome) {
        case Granted:
            Say("popup_passcode_input_field_feedback_text", "love");
            celebration->SetActive(true);
            // Outcomes are shared by all fields, so a hidden popup hears them too and must stay
            // silent.
            if (IsVisible()) PlaySound("RewardFanfare");
            return;
        case AlreadyUsed:
            return Say("popup_passcode_input_field_feedback_already_used", "sleepy");
        case WrongCode:
            return Say("popup_passcode_input_field_feedback_invalid", "sad");
        case NoConnection:
            return Say("popup_passcode_input_field_feedback_no_connection", "sad");
        case Unreadable:
            return Say("popup_passcode_input_field_feedback_unknown", "sad");
        case CheatRefused:
            // Only testers meet this, and they need the reason itself.
            Say("", "sad");
            return message->SetText(codeField->Refusal());
    }
}

// Clears spinner and celebration each time, so callers switch on what they want afterwards.
void PopupPasscodeController::Say(const char* textKey, const char* pose) {
    LocalizeMe::Bind(message->GetNode(), textKey);
    heroine->sprite = Sprite(std::string("Heroine/pose_") + pose);
    spinner->SetActive(false);
    celebration->SetActive(false);
}
