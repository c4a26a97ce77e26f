/*
 * Describes the framework's cheats as a table of names, ids, parameters and functions, and holds
 * those functions. They check or complete what the tester typed and then hand over to the cheats
 * manager, the popups or the privacy settings. Keys and addresses are checked before a request is
 * made, and a bad one is reported by toast and log. The two privacy popups share one dialog, whose
 * buttons call a setter that, after an opt-out, announces that the app is closing.
 */
#include "framework/cheats/classes/orvelframework_cheats.h"

#include "engine/core/strings.h"
#include "engine/runtime.h"
#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/codes/password_controller.h"
#include "framework/cheats/overlays/pointer_input.h"
#include "framework/navigation/popup_navigation_controller.h"
#include "framework/orvel.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "services/privacy/ccpa.h"

namespace OrvelFramework::Cheats {
namespace {

using platform::Dialogs;

// Gives a name to the bare `true` that ends the description of each cheat below.
constexpr bool kInternal = true;
constexpr std::size_t kKeyLength = 6;

// Tells the tester when it is not.
bool IsValidKey(const std::string& cheat, const std::string& key) {
    // Both tests are needed: "12345" is a number but too short, and "abcdef" has the right length
    // but is no number.
    if (key.size() == kKeyLength && engine::ParseInt(key)) return true;
    const std::string complaint = cheat + " - Invalid key: " + key;
    Dialogs().Toast(complaint);
    engine::log::Error("{}", complaint);
    return false;
}

// Both buttons call `setTracking`, "Opt Out" with false and "Return to Settings" with true, so
// going back also passes on a choice. The function pointer is copied into the lambdas, which run
// after this function has returned.
void OfferOptOut(std::string title, const std::string& explanation, void (*setTracking)(bool)) {
    // Keeps what follows the last "://", so the address is shown without its scheme.
    const std::string policy = engine::Split(platform::Settings().Get("links.privacyPolicy"), "://").back();
    Dialogs().Show(platform::Dialog{
        .title = std::move(title),
        .message = explanation + " Please review our Privacy Policy " + policy + " for more information.",
        .buttons = {{"Opt Out", [=] { setTracking(false); }}, {"Return to Settings", [=] { setTracking(true); }}}});
}

}  // namespace

CheatClass OrvelframeworkCheats::Describe() {
    // Parameters are listed in the order of the function's arguments. A second text is the
    // default: `withCross` falls back to "False", while `email` and `key` have none.
    return {"OrvelframeworkCheats",
            {"9D99A232-12D2-4E5C-B411-698E98A24CE7", "Contains the cheats for any Orvelframework based game"},
            {MakeCheat("OpenCheatsPopup", &OpenCheatsPopup,
                       {"C6189084-7BD0-4E3C-9FCC-7B7E8B67E6C4", "ñUnlockTool: Snapshots, GodMode...", kInternal}),
             MakeCheat("RunCheat", &RunCheat, {"6C9C9D04-B4DB-47E5-8701-D0FB6A007882", "Run a cheat", kInternal},
                       {{"cheat"}, {"parameter", ""}}),
             MakeCheat("SubscribeUser", &SubscribeUser,
                       {"BBA2DE0D-49D3-41B4-8624-6407988B71D5", "Subscribe a user to cheats system", kInternal},
                       {{"email"}}),
             MakeCheat("VerifyUser", &VerifyUser,
                       {"FAAC838E-BC28-468F-9750-78F4275EDF6B", "Validate device to use cheats system", kInternal},
                       {{"key"}}),
             MakeCheat("DownloadSnapshot", &DownloadSnapshot,
                       {"E0CDC787-6BB0-4C13-9543-D3C2858D0830", "Download Snapshot", kInternal}, {{"key"}}),
             MakeCheat("ShowPointers", &ShowPointers,
                       {"4EC3BB66-D2A3-46C4-B4E5-90176608AC5F", "Show touch points in screen. Param: With cross = true",
                        kInternal},
                       {{"withCross", "False"}}),
             MakeCheat("OpenCCPAPopup", &OpenCCPAPopup,
                       {"4ED13DC3-8578-436B-B207-66BEDFF9606B", "Open CCPA Popup", kInternal}),
             MakeCheat("OpenGDPRPopup", &OpenGDPRPopup,
                       {"F306C6F4-969E-459F-86F0-293556639FA0", "Open GDPR Popup", kInternal})}};
}

void OrvelframeworkCheats::OpenCheatsPopup() {
    // Has to come first: the cheats menu is pushed onto the same controller, and closing
    // everything afterwards would take it away too.
    Brasswick::OrvelFramework::Orvel::Instance()->PopUp()->CloseAll();
    CheatsManager::OfRoot().OpenCheatsMenu();
}

void OrvelframeworkCheats::RunCheat(const std::string& cheat, const std::string& parameter) {
    HttpPasswordRequest::CallOrvelCheat(cheat, parameter);
}

// "QA1" becomes "qa1" followed by the `cheats.mailDomain` setting. No "@" is added here, so the
// setting must bring its own. The check runs on the completed address, so a bad domain is reported
// as well.
void OrvelframeworkCheats::SubscribeUser(const std::string& email) {
    std::string address = engine::ToLower(email);
    if (!engine::Contains(address, "@")) address += platform::Settings().Get("cheats.mailDomain");
    if (PasswordController::IsValidEmail(address)) return CheatsManager::SubscribeMe(address, false);
    Dialogs().Toast("SubscribeMe: Not subscribed (Invalid email address: " + address + ")");
    engine::log::Error("ñRegisterDev - Invalid email address: {}", address);
}

// The two empty actions leave the toasts and log lines of CheatsManager as the only sign of the
// outcome.
void OrvelframeworkCheats::VerifyUser(const std::string& key) {
    if (IsValidKey("VerifyUser", key)) CheatsManager::VerifyMe(key, {}, {});
}

void OrvelframeworkCheats::DownloadSnapshot(const std::string& key) {
    if (IsValidKey("DownloadSnapshot", key)) CheatsManager::DownloadSnapshot(key);
}

// Works as a switch: a call while the pointers are shown hides them, whatever `withCross` says.
void OrvelframeworkCheats::ShowPointers(bool withCross) {
    PointerInput::SetActive(!PointerInput::IsShown(), withCross);
}

void OrvelframeworkCheats::OpenCCPAPopup() {
    OfferOptOut("Are you a resident of California?",
                "The CCPA provides that California residents may opt out of the sale of their personal information by "
                "tapping the “Opt Out” button below. Opting out will deactivate in-game advertisements.",
                &SetCCPATracking);
}

void OrvelframeworkCheats::OpenGDPRPopup() {
    OfferOptOut("Are you a resident of the EU/UK?",
                "Residents of the EU/UK may opt out of in-game advertisements by tapping the Opt Out button below.",
                &SetGDPRTracking);
}

// `value` is consent to tracking, the opposite of what the privacy service expects: false opts out
// and announces the closing, while true withdraws the opt-out and the game goes on.
void OrvelframeworkCheats::SetGDPRTracking(bool value) {
    CCPA::GDPROptOut(!value);
    if (!value) AnnounceClosing();
}

void OrvelframeworkCheats::SetCCPATracking(bool value) {
    CCPA::CCPAOptOut(!value);
    if (!value) AnnounceClosing();
}

// The app quits when "Ok" is pressed, not when the dialog appears.
void OrvelframeworkCheats::AnnounceClosing() {
    Dialogs().Show(platform::Dialog{.message = "Closing App", .buttons = {{"Ok", &QuitApp}}});
}

void OrvelframeworkCheats::QuitApp() {
    engine::TheApplication().Quit();
}

}  // namespace OrvelFramework::Cheats
