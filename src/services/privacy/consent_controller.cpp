/*
 * Gathers consent in two steps, updating the consent information and then showing the form if one
 * is required, and reports the end through a callback with an error text. ShowConsentPopupCO turns
 * that callback into a routine that can be awaited, while ShowConsentPopup only logs the outcome.
 * The privacy options form is a separate path, which also brings the attribution service in line
 * with the player's choice.
 */
#include "services/privacy/consent_controller.h"

#include <array>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "platform/attribution.h"
#include "platform/consent.h"
#include "platform/settings.h"
#include "services/ads/attribution_manager.h"

using platform::Consent;

namespace {

struct ConsentMode {
    bool DEBUG = false;
};

// Returns a reference, so that SetDebugMode can assign through it.
bool& IsDebug() {
    return engine::RunLocal<ConsentMode>().DEBUG;
}

void LogOutcome(const std::string& error) {
    // Indexed by the number of the status, so the order must match the platform's enum; at()
    // throws for a number past the end.
    static constexpr std::array kStatusNames{"Unknown", "NotRequired", "Required", "Obtained"};
    if (error.empty()) {
        engine::log::Info("Consent status: {}", kStatusNames.at(static_cast<std::size_t>(Consent().Status())));
    } else {
        engine::log::Error("Failed to gather consent with error: {}", error);
    }
}

}  // namespace

void ConsentController::SetDebugMode(bool setDebug) {
    IsDebug() = setDebug;
    engine::log::Error("DEBUG MODE IS SET TO {}", setDebug ? "True" : "False");
}

engine::Routine ConsentController::ShowConsentPopupCO() {
    engine::log::Info("Gathering consent.");
    // Shared between the routine and the callback, so the callback can still write to it if the
    // routine has been dropped before the answer comes.
    const auto finished = std::make_shared<bool>(false);
    GatherConsent([finished](const std::string& error) {
        LogOutcome(error);
        *finished = true;
    });
    while (!*finished) co_await engine::NextFrame();
}

void ConsentController::ShowConsentPopup() {
    GatherConsent(LogOutcome);
}

void ConsentController::GatherConsent(Callback onComplete) {
    platform::ConsentRequest request;
    // Debug mode changes only the request: it pretends to be in Europe and names the test devices,
    // a comma-separated list in the settings.
    if (IsDebug()) {
        request.pretendInEurope = true;
        request.testDevices = engine::Split(platform::Settings().Get("consent.testDevices"), ",");
    }
    // The callback may be empty, so it is tested before the call.
    const auto complete = [onComplete](const std::string& error) {
        if (onComplete) onComplete(error);
        UpdateError(error);
    };
    Consent().Update(request, [complete](const std::string& error) {
        // A failed update completes at once and shows no form. Otherwise the form step completes,
        // so a request takes just one of the two paths.
        if (!error.empty()) return complete(error);
        Consent().ShowFormIfRequired(complete);
    });
}

void ConsentController::OpenPrivacyOptions() {
    ShowPrivacyOptionsForm([](const std::string& error) {
        if (error.empty()) return engine::log::Info("Privacy form opened successfully.");
        engine::log::Info("Failed to show consent privacy form with error: {}", error);
    });
}

void ConsentController::ShowPrivacyOptionsForm(Callback onComplete) {
    engine::log::Info("Showing privacy options form.");
    Consent().ShowPrivacyOptions([onComplete](const std::string& error) {
        if (!error.empty()) engine::log::Info("Error showing privacy options form with error: {}", error);
        // Consent that was withdrawn counts from now, not from the next resume.
        if (!AttributionManager::MayTrack()) AttributionManager::Service().SetOptedIn(false);
        // Comes after the opt-in has been updated, so a callback sees the new state. It runs on an
        // error too.
        if (onComplete) onComplete(error);
        UpdateError(error);
    });
}

void ConsentController::UpdateError(const std::string& message) {
    if (!message.empty()) engine::log::Info("ConsentController Error: {}", message);
}

bool ConsentController::IsUserInEUA() {
    // Judged by the consent status, not by location: NotRequired and Required both give false.
    return Consent().Status() == platform::ConsentStatus::Obtained;
}

void ConsentController::ResetConsentInformation() {
    if (IsDebug()) Consent().Reset();
}
