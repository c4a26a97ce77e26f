/*
 * Keeps one-off marks in the player's record, such as the end of the tutorial, unlocks and the
 * rating, and decides from them when an offer or a prompt is due. Some setters also ask for a
 * save. The starter pack and the limited offer meet in debugTime: ShowStarterPack sets it, and
 * CalculateTimeLimitedOffer returns it ahead of its own reckoning.
 */
#include "engine/core/lists.h"
#include "foundation/data/rows/config.h"
#include "foundation/player/player_manager.h"
#include "foundation/player/tutorial_flags.h"
#include "platform/preferences.h"
#include "services/notifications/notification_manager.h"
#include "ui/badges/notification_button_manager.h"

using engine::TimeSpan;

namespace {

constexpr int kGrabsInTutorial = 2;
constexpr int kSecondsPerDay = 86'400;
constexpr int kFewestToysForStarterPack = 16;
constexpr int kMostToysForStarterPack = 50;

}  // namespace

// Not a pure query: with the flag set, a step that lags behind is raised to the done step.
bool PlayerManager::IsTutorialDone() {
    if (player.tutorialDone) player.tutorialStep = std::max(player.tutorialStep, PlayerData::kTutorialDoneStep);
    return player.tutorialDone || player.tutorialStep == PlayerData::kTutorialDoneStep;
}

void PlayerManager::TutorialDone() {
    player.tutorialDone = true;
    player.tutorialStep = PlayerData::kTutorialDoneStep;
    // Flag and step are set first, so that a listener asking IsTutorialDone gets true.
    OnTutorialDone.Raise();
    MarkTutorialFinished();
    ResetDailyTasks();
}

void PlayerManager::MarkTutorialFinished() {
    if (tutorial_flags::SetOnce()) StartRoutine(NotificationManager::RequestPermissionToSendNotifications());
}

bool PlayerManager::IsTutorialFinishedHackyCheck(const std::string& taskType) {
    if (!IsTutorialDone()) return false;
    // GRAB_EGG needs a third grab, as two belong to the tutorial; other task types need one opened
    // egg.
    return taskType == "GRAB_EGG" ? player.grabAttemptsAllTime > kGrabsInTutorial : player.eggsOpenedAllTime > 0;
}

std::optional<engine::DateTime> PlayerManager::CalculateTimeLimitedOffer() const {
    if (player.buyLimitedOffer || player.didBuyOrMissLimitedOffer) return std::nullopt;
    if (debugTime) return debugTime;

    // The second midnight after the record was begun.
    const DateTime end = player.limitedOfferTime.AddDays(2).Date();
    // A start on the 1st at 15:00 ends on the 3rd at 00:00, 33 hours later. A start exactly at
    // midnight makes 48 hours and gives no offer.
    const TimeSpan length = end - player.limitedOfferTime;
    if (end < Now() || length <= TimeSpan::FromDays(1) || length >= TimeSpan::FromDays(2)) return std::nullopt;
    return end;
}

void PlayerManager::DebugAddSecondsToDebugTime(int seconds) {
    const DateTime now = Now();
    // Counts from Now() cut to the whole second, not from the former debugTime, so repeated calls
    // do not add up.
    debugTime = (now - TimeSpan::FromTicks(now.Ticks() % TimeSpan::kTicksPerSecond)).AddSeconds(seconds);
}

void PlayerManager::ShowStarterPack() {
    const int toys = GetCollectedToysCount();
    if (toys < kFewestToysForStarterPack || toys > kMostToysForStarterPack) return;
    if (platform::Prefs().HasKey("StarterPackPerToys")) return;
    DebugAddSecondsToDebugTime(kSecondsPerDay);
    NotificationButtonManager::Instance()->Notify(NotifyButtons::STARTER_PACK_OFFER, false);
}

bool PlayerManager::ShowRateUs() const {
    if (player.ratedUs) return false;
    const int every = Config::GetInt("spam_rate_us_message");
    // Zero is handled apart because it cannot be a divisor. With 10, the counts 0, 10 and 20 pass.
    return every == 0 ? GetCollectedToysCount() == 0 : GetCollectedToysCount() % every == 0;
}

void PlayerManager::MarkProfileThatRatedUs() {
    player.ratedUs = true;
    SavePlayer();
}

void PlayerManager::SetUnlockable(const std::string& unlockable) {
    if (engine::AddUnique(player.unlockables, unlockable)) SavePlayer();
}

bool PlayerManager::IsUnlocked(const std::string& unlockable) const {
    return engine::Contains(player.unlockables, unlockable);
}

void PlayerManager::SetPlayTime(double seconds) {
    // Adds to the total instead of replacing it; a negative length counts as zero.
    player.playTimeInSeconds += std::max(0.0, seconds);
}

void PlayerManager::GooglePlayStatus(int status) {
    player.GooglePlayStatus = status;
    SavePlayer();
}
