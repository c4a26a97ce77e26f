/*
 * Collects an age of at most two digits. Taps on the keys go through SetAgeButton, which changes
 * the number and refreshes the label and the OK button; accepting stores it under the key that
 * CCPA reads.
 */
#include "services/privacy/age_gate_numpad.h"

#include "engine/core/strings.h"
#include "platform/preferences.h"
#include "services/privacy/ccpa.h"

void AgeGateNumpad::OnCreate() {
    for (const Ref<Button> button : numPadButtons)
        button->onClick.Subscribe(*this, [this, button] { OnNumberTap(*button); });
    backButton->onClick.Subscribe(*this, &AgeGateNumpad::OnBackTap);
    okButton->onClick.Subscribe(*this, &AgeGateNumpad::OnAcceptTap);
    Show();
}

void AgeGateNumpad::OnNumberTap(const Button& button) {
    SetAgeButton(engine::ParseInt(button.GetNode().GetInChildren<Label>()->Text()).value());
}

void AgeGateNumpad::SetAgeButton(int value) {
    // From 12, tapping 3 gives 2 * 10 + 3 = 23, and the back button gives 12 / 10 = 1.
    ageInt = value < 0 ? ageInt / 10 : ageInt % 10 * 10 + value;
    Show();
}

void AgeGateNumpad::OnAcceptTap() {
    platform::Prefs().SetInt(CCPA::kAgeKey, ageInt);
    (agegateUI ? *agegateUI : GetNode()).SetActive(false);
}

void AgeGateNumpad::Show() {
    ageText->SetText(ageInt > 0 ? std::to_string(ageInt) : "- -");
    // Zero stands for no entry and cannot be accepted.
    okButton->SetInteractable(ageInt > 0);
}
