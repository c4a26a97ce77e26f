/*
 * Runs the second half of the boot: waits for Fen7InitializationManager, then the eggs,
 * prefetches, and sets `ready`, on which Ready and WhenReady wait. It also raises the connection
 * event, counts playing time and has PlayerManager save when the app pauses or quits.
 */
#include "foundation/boot/initialization_manager.h"

#include "foundation/boot/fen7_initialization_manager.h"
#include "foundation/boot/pre_fetch_and_cache_things.h"
#include "foundation/player/player_manager.h"
#include "platform/ads.h"
#include "platform/clock.h"
#include "progression/eggs/egg_manager.h"

namespace {

engine::Routine RunWhenReady(std::function<void()> action) {
    // The action is a parameter by value, so it lives in the routine for as long as the wait
    // lasts.
    co_await InitializationManager::Ready();
    action();
}

}  // namespace

engine::Wait InitializationManager::Ready() {
    return engine::Until([] { return Instance()->ready; });
}

void InitializationManager::WhenReady(engine::Component& host, std::function<void()> action) {
    host.StartRoutine(RunWhenReady(std::move(action)));
}

void InitializationManager::OnCreate() {
    startPlaying = platform::Clock().DeviceNow();
}

void InitializationManager::OnStart() {
    StartRoutine(Boot());
}

engine::Routine InitializationManager::Boot() {
    // Each poll hands over a fresh callback that replaces the last.
    co_await engine::Until([this] { return Fen7InitializationManager::Instance()->IsReady(GoingOnlineCallback()); });
    co_await engine::Until([] { return EggManager::Instance()->IsReady(); });
    PreFetchAndCacheThings::Instance()->PrefetchThingsAfterAllLoadedThings();
    ready = true;
    // Restarts the count begun in OnCreate, so that loading is not taken for playing.
    startPlaying = platform::Clock().DeviceNow();
}

bool InitializationManager::IsConnectionReady(bool /*softCheck*/) const {
    return platform::Ads().IsRewardedVideoAvailable();
}

void InitializationManager::InitThingsWithInternet() {
    Fen7InitializationManager::Instance()->InitInternetFeatures(GoingOnlineCallback());
}

std::function<void(bool)> InitializationManager::GoingOnlineCallback() {
    return engine::OwnedBy(*this, [this](bool online) { TriggerOnGoingOnlineEvent(online); });
}

void InitializationManager::TriggerOnGoingOnlineEvent(bool successfulConnection) {
    // Listeners run before `isConnected` changes, so during the event it still holds the previous
    // answer.
    OnGoingOnline.Raise(successfulConnection);
    isConnected = successfulConnection;
}

double InitializationManager::GetTimePlayed() {
    const engine::DateTime now = platform::Clock().DeviceNow();
    // Each call restarts the count: calls at 100 and 160 seconds give 60 for the second. If the
    // device's clock was set back, the result is 0 and counting goes on from the new time.
    return std::max(0.0, (now - std::exchange(startPlaying, now)).TotalSeconds());
}

void InitializationManager::OnPause() {
    PlayerManager::Instance()->SavePlayerOnExit();
}

void InitializationManager::OnAppPause(bool paused) {
    if (paused && ready) OnPause();
}

void InitializationManager::OnAppQuit() {
    PlayerManager::Instance()->SavePlayerOnExit();
}
