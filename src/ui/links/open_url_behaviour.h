#pragma once

#include <string>

#include "engine/prelude.h"

// For buttons that lead out of the game.
class OpenUrlBehaviour : public Component {
public:
    void GoToPrivacyPolicy();
    void RateUs();
    // Skips the gate for minors, so no player's button may use it.
    void OpenUrl(const std::string& url);
};

// Skips the gate for minors, so no player's button may use it.
class GoToWebsite : public Component {
public:
    void Go_to_website(const std::string& url);
};
