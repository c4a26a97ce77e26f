#pragma once

#include "engine/scene/component.h"
#include "platform/preferences.h"

// Button actions that store whether the player refuses tracking: 1 for a refusal, 0 otherwise.
class SetPrivacyPreferences : public engine::Component {
public:
    static constexpr std::string_view kGdprKey = "GDPR_NonConsent";
    static constexpr std::string_view kCcpaKey = "CCPA_NonConsent";

    void EnableGDPRTracking() { platform::Prefs().SetInt(kGdprKey, 0); }
    void DisableGDPRTracking() { platform::Prefs().SetInt(kGdprKey, 1); }
    void EnableCCPATracking() { platform::Prefs().SetInt(kCcpaKey, 0); }
    void DisableCCPATracking() { platform::Prefs().SetInt(kCcpaKey, 1); }
};
