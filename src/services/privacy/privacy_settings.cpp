/*
 * Decides on creation which privacy buttons the player sees, and handles their taps. The consent
 * options are left to ConsentController; the Californian choice is asked in a dialog and stored
 * through CCPA. Refusing there leads to a second dialog, which quits the game. The buttons are not
 * updated if an answer changes while the screen exists.
 */
#include "services/privacy/privacy_settings.h"

#include "engine/runtime.h"
#include "platform/dialogs.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/privacy/ccpa.h"
#include "services/privacy/consent_controller.h"

namespace {

// The store's currency is the only hint of where the player lives.
bool MayLiveInCalifornia() {
    // Also the fallback when no currency has been stored, so an unknown store counts as possibly
    // Californian, while "EUR" does not.
    constexpr char kUnknownCurrency[] = "nan";
    const std::string currency = platform::Prefs().GetString(CCPA::kCurrencyKey, kUnknownCurrency);
    return platform::Prefs().GetInt("IsQAPlaying") == 1 || currency == "USD" || currency == kUnknownCurrency;
}

}  // namespace

void ShowCCPAOrUMP::OnCreate() {
    // isMinor also covers players who have opted out, so they see neither button.
    const bool adult = !CCPA::isMinor();
    const bool privacyOptions = adult && ConsentController::IsUserInEUA();
    _privacyOptionsButton->SetActive(privacyOptions);
    // Excluding the other case keeps the two buttons from showing together.
    _doNotSellMyDataButton->SetActive(adult && !privacyOptions && MayLiveInCalifornia());
}

void ShowCCPAOrUMP::OpenPrivacyOptionsSettings() {
    ConsentController::OpenPrivacyOptions();
}

void ShowCCPAOrUMP::OpenDoNotSellMyDataSettings() {
    platform::Dialogs().Show(platform::Dialog{
        "Are you a resident of California?",
        "The CCPA provides that California residents may opt out of the sale of their personal information by "
        "tapping the “Opt Out” button below. Opting out will deactivate in-game advertisements. Please review our "
        "Privacy Policy " +
            platform::Settings().Get("links.privacyPolicy") + " for more information.",
        {{"Opt Out", [] { SetCCPATracking(false); }}, {"Return to Settings", [] { SetCCPATracking(true); }}}});
}

void ShowCCPAOrUMP::SetCCPATracking(bool value) {
    // The parameter allows tracking and the stored flag forbids it, hence the negation: false
    // stores an opt-out, true clears one. It is stored before the dialog opens, so the choice does
    // not depend on the tap on Ok.
    CCPA::CCPAOptOut(!value);
    if (value) return;
    platform::Dialogs().Show(platform::Dialog{"",
                                              "In order to apply your privacy choices, the game will now reset.",
                                              {{"Ok", [] { engine::TheApplication().Quit(); }}}});
}

void ConsentSettings::OnCreate() {
    if (!ConsentController::IsUserInEUA()) button->SetActive(false);
}

void ConsentSettings::OpenConsentSettings() {
    ConsentController::OpenPrivacyOptions();
}
