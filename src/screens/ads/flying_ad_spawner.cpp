/*
 * Runs a cycle: wait, send a button across, remove it, wait again. Each kind picks the seconds in
 * UpdateWaitingTimeForNewAd and passes them to StartWait, whose routine waits, records the button,
 * spawns it and then watches that a video remains. The end of the flight, the tap and the loss of
 * the video all lead to ResetWatchAdButton, which starts the next round. The old routine and
 * button are removed before a new wait, so there is one of each at most.
 */
#include "screens/ads/flying_ad_spawner.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/data/rows/config.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "platform/clock.h"
#include "screens/ads/flying_ad_pause.h"
#include "screens/ads/rewarded_video.h"
#include "screens/ads/watch_ad_behaviour.h"

namespace {
constexpr float kFlightSeconds = 15;
constexpr int kFirstWaitSeconds = 15;
constexpr int kFewestToys = 5;
constexpr double kVideoCheckSeconds = 1;
constexpr double kToyCheckSeconds = 10;
constexpr double kPauseCheckSeconds = 60;

Routine WaitOutPause() {
    while (flying_ad_pause::IsOn()) {
        engine::log::Info("WAITING ANOTHER MINUTE");
        co_await Seconds(kPauseCheckSeconds);
    }
}
}  // namespace

Routine FlyingAdSpawner::Begin() {
    co_await InitializationManager::Ready();
    if (!PlayerManager::Instance()->IsTutorialDone()) {
        // During the tutorial the routine ends here, and the event starts the first wait instead.
        PlayerManager::Instance()->OnTutorialDone.Subscribe(*this, &FlyingAdSpawner::UpdateWaitingTimeForNewAd);
        co_return;
    }
    co_await WaitForVideo();
    UpdateWaitingTimeForNewAd();
}

Routine FlyingAdSpawner::WaitForVideo() {
    while (!IsVideoAvailable()) co_await Seconds(kVideoCheckSeconds);
}

void FlyingAdSpawner::StartWait(int seconds) {
    RemoveButton();
    // A negative number clears the button and starts nothing, while zero is a valid wait.
    if (seconds >= 0) cycle_ = StartRoutine(WaitAndFly(seconds));
}

Routine FlyingAdSpawner::WaitAndFly(int seconds) {
    co_await WaitToShowAdButton(seconds);
    RecordButton();
    // The parity of the wait doubles as the choice of side: 30 seconds starts from the left, 15
    // from the right.
    Spawn(seconds % 2 == 0);
    co_await CheckIfWeHaveAds();
}

void FlyingAdSpawner::RecordButton() {
    PlayerManager::Instance()->AddSpawnedAdsAmount();
}

void FlyingAdSpawner::Spawn(bool fromTheLeft) {
    const Ref<Node> start = Utils::PickAny(fromTheLeft ? leftSpawnPoints : rightSpawnPoints);
    const Ref<Node> end = Utils::PickAny(fromTheLeft ? rightSpawnPoints : leftSpawnPoints);
    buttonInstance = adButtonPrefab.Instantiate(*start);
    // Serves both the end of the flight and the tap, and is tied to this component's life.
    const auto reset = OwnedBy(*this, [this] { ResetWatchAdButton(); });
    tween::MoveInWorld(*buttonInstance, end->WorldPosition(), kFlightSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(*this, reset);
    buttonInstance->Get<WatchAdBehaviour>()->onWatchAdImmediate = reset;
}

Routine FlyingAdSpawner::CheckIfWeHaveAds() {
    do {
        co_await Seconds(kVideoCheckSeconds);
    } while (IsVideoAvailable());
    // Dropping the handle keeps RemoveButton from stopping the very routine that is calling it.
    cycle_ = {};  // This routine is about to end by itself.
    ResetWatchAdButton();
}

void FlyingAdSpawner::RemoveButton() {
    cycle_.Stop();
    // The field is emptied before the node goes, so a repeated call finds nothing to destroy.
    if (const Ref<Node> button = std::exchange(buttonInstance, nullptr)) {
        // Ends the flight first, so that no tween is left to move a destroyed node or report its
        // arrival.
        tween::KillAll(*button);
        button->Destroy();
    }
}

void FlyingAdSpawner::ResetWatchAdButton() {
    RemoveButton();
    UpdateWaitingTimeForNewAd();
}

void FlyingAdSpawnerController::UpdateWaitingTimeForNewAd() {
    // The exchange returns 0 once, on the first call, which gets the short fixed wait. Later calls
    // see 1 and draw from the configured range.
    if (std::exchange(tries, 1) == 0) return StartWait(kFirstWaitSeconds);
    StartWait(engine::random::Range(Config::GetInt("ad_spawn_seconds_min"), Config::GetInt("ad_spawn_seconds_max")));
}

Routine FlyingAdSpawnerController::WaitToShowAdButton(int seconds) {
    while (PlayerManager::Instance()->GetCollectedToysCount() < kFewestToys) {
        engine::log::Info("WAITING FOR AD");
        co_await Seconds(kToyCheckSeconds);
    }
    co_await WaitOutPause();
    co_await Seconds(seconds);
    co_await WaitForVideo();
    // Checked again, because a watched video may have begun the rest while this routine was
    // waiting.
    co_await WaitOutPause();
}

void FlyingAdSpawnerV2Controller::UpdateWaitingTimeForNewAd() {
    PlayerManager& player = *PlayerManager::Instance();
    if (!player.IsTutorialDone() || !IsVideoAvailable()) return;
    const int spacing = Config::GetInt("ad_spawn_v2_seconds_to_show");
    // With no earlier button on record, the present moment is stored in its place and the full
    // spacing is waited.
    if (!player.IsFlyingAdSeenSometimeBefore()) {
        player.SetTimeOfLastFlyingAdSeen();
        return StartWait(spacing);
    }
    // What is left of the spacing: with 300 seconds and a button 100 seconds ago, 200 remain.
    // After 400 seconds the result is -100, and the wait becomes 1.
    const double left =
        (player.GetTimeOfLastFlyingAdSeen().AddSeconds(spacing) - platform::Clock().Now()).TotalSeconds();
    StartWait(left > 0 ? static_cast<int>(left) : 1);
}

Routine FlyingAdSpawnerV2Controller::WaitToShowAdButton(int seconds) {
    co_await Seconds(seconds);
    co_await WaitForVideo();
}

void FlyingAdSpawnerV2Controller::RecordButton() {
    FlyingAdSpawner::RecordButton();
    // Stamped just before the button is spawned, so the spacing counts from its start and not from
    // its end.
    PlayerManager::Instance()->SetTimeOfLastFlyingAdSeen();
}
