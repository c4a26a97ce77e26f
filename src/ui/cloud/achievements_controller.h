#pragma once

#include "engine/prelude.h"

// Shows whether the player is signed in to the game services. The game has no achievements screen.
class AchievementsController : public Component {
public:
    Ref<Node> SignedIn;
    Ref<Node> SignedOut;

    void LoggedIn() { Show(true); }
    void LoggedOut() { Show(false); }
    void CheckPlayerStatus() { LoggedIn(); }
    void ShowAchievementsUI() {}

private:
    void Show(bool signedIn) {
        SignedIn->SetActive(signedIn);
        SignedOut->SetActive(!signedIn);
    }
};
