/*
 * Puts together the platform services for a desktop run, with StandIn classes for ads, consent,
 * purchases, attribution and notifications. MakeDesktopDevice creates the Device and AddServices
 * fills it in an order that matters, because later services are built from earlier ones. File
 * errors and broken settings both leave as StartupError.
 */
#include "platform/desktop/desktop_device.h"

#include <cstdlib>

#include "engine/core/json.h"
#include "platform/analytics.h"
#include "platform/call_recorder.h"
#include "platform/clipboard.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_bridge.h"
#include "platform/desktop/desktop_facts.h"
#include "platform/desktop/desktop_files.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/simulated_clock.h"
#include "platform/desktop/stand_in_ads.h"
#include "platform/desktop/stand_in_attribution.h"
#include "platform/desktop/stand_in_consent.h"
#include "platform/desktop/stand_in_notifications.h"
#include "platform/desktop/stand_in_purchases.h"
#include "platform/desktop/system_clock.h"
#include "platform/dialogs.h"
#include "platform/links.h"
#include "platform/settings.h"

namespace platform {
namespace {

// XDG_DATA_HOME comes first, then the home folder; a variable that is set but empty counts as
// unset. With only HOME=/home/player, the data lies under /home/player/.local/share.
std::string DefaultDataDir() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return JoinPath(dataHome, "tumbletta");
    if (const char* home = std::getenv("HOME"); home && *home) return JoinPath(home, ".local/share/tumbletta");
    throw StartupError("There is no home folder to keep the game's data in; name a folder with --data-dir");
}

// Translates broken JSON here, where the path is still known for the message; a FileError passes
// through to MakeDesktopDevice.
void LoadSettings(SettingsStore& settings, const std::string& path) {
    try {
        settings.Merge(Files().Read(path));
    } catch (const engine::JsonError& error) {
        throw StartupError("The settings in " + path + " are broken: " + error.what());
    }
}

void AddServices(Device& device, const DesktopOptions& options) {
    // Goes first: LoadSettings reads through it, and the system clock and the preferences are
    // handed it.
    auto& files = device.Add<FileStore, DesktopFiles>(options.dataDir.empty() ? DefaultDataDir() : options.dataDir,
                                                      options.durableWrites);
    auto& settings = device.Add<SettingsStore>();
    for (const auto& path : options.settingsFiles) LoadSettings(settings, path);

    // One of the two clocks must be in place before the preferences are made, since they take
    // Clock().
    if (options.simulatedStart) {
        device.Add<TimeSource, SimulatedClock>(*options.simulatedStart);
    } else {
        device.Add<TimeSource, SystemClock>(files);
    }
    device.Add<Preferences, FilePreferences>(files, Clock());

    auto& facts = device.Add<DeviceFacts, DesktopFacts>();
    // An empty option leaves the language that DesktopFacts starts with.
    if (!options.language.empty()) facts.language = options.language;

    device.Add<CallRecorder>();
    device.Add<HttpClient, CurlHttp>();
    device.Add<DialogService>();
    device.Add<LinkOpener>();
    device.Add<ClipboardService>();
    device.Add<NativeBridge, DesktopBridge>();

    device.Add<AdNetwork, StandInAds>();
    device.Add<ConsentService, StandInConsent>();
    device.Add<PurchaseService, StandInPurchases>();
    device.Add<AttributionService, StandInAttribution>();
    device.Add<AnalyticsService>();
    device.Add<NotificationService, StandInNotifications>();
}

}  // namespace

std::unique_ptr<Device> MakeDesktopDevice(const DesktopOptions& options) {
    auto device = std::make_unique<Device>();
    try {
        AddServices(*device, options);
    } catch (const FileError& error) {
        // Gives the caller one error type for start-up trouble. The partly filled device is
        // destroyed as the exception leaves.
        throw StartupError(error.what());
    }
    return device;
}

}  // namespace platform
