/*
 * Opens the attribution service with the game's key, in timed steps, and passes it named events
 * and ad impressions. OnStart loads the key and FirstConnect makes the staged connection; near its
 * end it sets `started`, and from then on a resume connects again. Calls reach the service through
 * Service(), which hands it the key first.
 */
#include "services/ads/attribution_manager.h"

#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "platform/ads.h"
#include "platform/attribution.h"
#include "platform/consent.h"
#include "services/privacy/ccpa.h"
#include "services/startup/basic_setup_data.h"

namespace {

// The service needs these pauses between the steps of its first connection.
constexpr double kBeforeConnect = 0.1;
constexpr double kBeforeImpressions = 1;
constexpr double kBeforeConsent = 0.3;

}  // namespace

void AttributionManager::OnStart() {
    engine::scenes::MakePersistent(GetNode());
    if (const auto* setup = engine::resources::Load<BasicSetupData>(BasicSetupData::kPath)) {
        attributionSDKKey = setup->androidAttributionSDKKey;
    } else {
        engine::log::Warning("BasicSetupData is missing; it must be created under BasicPackage");
    }
}

void AttributionManager::OnAppPause(bool paused) {
    // A resume during FirstConnect's pauses is ignored, so that it cannot connect out of turn.
    if (!paused && started) Connect();
}

Routine AttributionManager::FirstConnect() {
    co_await Seconds(kBeforeConnect);
    if (attributionSDKKey.empty()) engine::log::Info("The attribution key is missing");
    Connect();

    co_await Seconds(kBeforeImpressions);
    // Leaves one subscription if this routine runs again; two would report each impression twice.
    platform::Ads().onImpression.Unsubscribe(*this);
    platform::Ads().onImpression.Subscribe(*this, [](platform::AdUnit unit) {
        Service().ReportImpression(unit == platform::AdUnit::RewardedVideo ? "video" : "interstitial");
    });

    co_await Seconds(kBeforeConsent);
    co_await NextFrame();
    // Consent is read afresh, at least 1.3 seconds after Connect() read it, so a choice made in
    // between counts.
    Service().SetOptedIn(MayTrack());
    started = true;
    co_await NextFrame();
}

void AttributionManager::SendEvent(const std::string& name) {
    Service().SendEvent(name);
}

platform::AttributionService& AttributionManager::Service() {
    platform::Attribution().UseKey(Instance()->attributionSDKKey);
    return platform::Attribution();
}

bool AttributionManager::MayTrack() {
    return !CCPA::isMinor() && platform::Consent().AllowsTracking();
}

void AttributionManager::Connect() {
    platform::AttributionService& service = Service();
    service.SetOptedIn(MayTrack());
    service.SetAppStore("GooglePlay");
    service.Connect();
}
