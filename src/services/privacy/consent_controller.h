#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"

// Gathers the player's consent through the consent service.
class ConsentController {
public:
    using Callback = std::function<void(const std::string& error)>;  // The error is empty on success.

    static void SetDebugMode(bool setDebug);

    // Ends when the player has answered, need not be asked, or cannot be asked.
    static engine::Routine ShowConsentPopupCO();
    static void ShowConsentPopup();
    static void GatherConsent(Callback onComplete);

    static void OpenPrivacyOptions();
    static void ShowPrivacyOptionsForm(Callback onComplete);

    static void UpdateError(const std::string& message);
    static bool IsUserInEUA();
    static void ResetConsentInformation();  // In debug mode only.
};
