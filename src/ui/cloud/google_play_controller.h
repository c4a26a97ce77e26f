#pragma once

#include <string>

#include "engine/prelude.h"

// The sign-in and sign-out buttons, and the check for an online save that follows a sign-in.
class GooglePlayController : public Component {
public:
    Ref<Node> buttons;  // Shown only where there is a cloud to save to; gone in builds for another store.
    Ref<Label> signInText;
    bool continueFlag = false;

    void SignIn();
    void SignOut();
    // Lets the player choose between this online save, if there is one, and the local one.
    void CheckForProgress(const std::string& onlineSaveText);
    void ContinueWihtCheckForProgress() { continueFlag = true; }
    void SetText(const std::string& text) { signInText->SetText(text); }

    // Hooks for a sign-in service; the game has none.
    void CheckPlayerStatus() {}
    void OnClick() {}
    void ChangeOnSignInStatus() {}

    void OnStart() override;
};
