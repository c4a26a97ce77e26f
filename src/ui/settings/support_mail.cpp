/*
 * Picks the support address and builds a mail link whose draft describes the device.
 * SupportMailLink joins the address, a subject with the product name and version, and the text
 * from Body.
 */
#include "ui/settings/support_mail.h"

#include "engine/core/format.h"
#include "platform/device_facts.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/localization/localization_manager.h"
#include "services/privacy/ccpa.h"
#include "services/startup/version_to_text.h"

namespace {

constexpr int kAgeOfConsent = 16;

std::string Body() {
    const platform::DeviceFacts& device = platform::Facts();
    const platform::Preferences& prefs = platform::Prefs();
    // The sign after the battery level is not part of it: it is "-" for a stored age below 16 and
    // "+" from 16 up. A level of 0.5 and an age of 15 thus give 50 and "-". The numbered
    // placeholders follow the order of the arguments.
    return engine::Format(
        "The next information will help us understand your issue. You can delete any information that you don't feel "
        "comfortable sharing.\r\n\r\n"
        "System: {0} - {1}\r\n"
        "Language: {2}\r\n"
        "Battery Level: {3} {4}\r\n"
        "Memory: {5}\r\n"
        "Please make sure to check your Spam folder in case you don’t hear from us soon.\r\n",
        device.model, device.operatingSystem, prefs.GetString(LocalizationManager::kLanguageKey),
        device.batteryLevel * 100, prefs.GetInt(CCPA::kAgeKey) < kAgeOfConsent ? "-" : "+", device.memoryMegabytes);
}

}  // namespace

std::string SupportAddress() {
    return platform::Settings().Get(CCPA::isMinor() ? "support.minorsAddress" : "support.address");
}

std::string SupportMailLink() {
    const std::string subject =
        "Support Request for " + platform::Facts().productName + " - :" + Fen7Version::version();
    // Each part is escaped on its own, so that a space, a line break or an "&" inside it cannot be
    // taken for the link's own separators.
    return "mailto:" + platform::EscapeUrl(SupportAddress()) + "?subject=" + platform::EscapeUrl(subject) +
           "&body=" + platform::EscapeUrl(Body());
}
