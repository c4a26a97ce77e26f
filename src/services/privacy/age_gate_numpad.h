#pragma once

#include <vector>

#include "engine/prelude.h"

// The keypad on which every player enters their age once.
class AgeGateNumpad : public Component {
public:
    // A digit is appended, and only the last two count; a negative value takes one away.
    void SetAgeButton(int value);
    void OnNumberTap(const Button& button);
    void OnBackTap() { SetAgeButton(-1); }
    void OnAcceptTap();

    void OnCreate() override;

    std::vector<Ref<Button>> numPadButtons;  // Each shows its digit.
    Ref<Button> backButton;
    Ref<Button> okButton;
    Ref<Label> ageText;
    Ref<Node> agegateUI;  // Hidden on accepting; without one, the keypad's own node is.

private:
    void Show();

    int ageInt = 0;
};
