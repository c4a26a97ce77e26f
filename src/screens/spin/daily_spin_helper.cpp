/*
 * Works out the state of the daily spin from the player's counters, the config and whether a video
 * is available, and keeps no state itself. The number of spins done today decides which kind comes
 * next, and with it the reward pool.
 */
#include "screens/spin/daily_spin_helper.h"

#include "foundation/data/rows/config.h"
#include "foundation/player/player_manager.h"
#include "screens/ads/rewarded_video.h"

namespace {
int SpinsToday() {
    return PlayerManager::Instance()->GetDailySpinsDoneToday();
}

int VideoSpinLimit() {
    return Config::GetInt("daily_spin_ad_spins_limit");
}
}  // namespace

std::optional<int> DailySpinHelper::ToysToUnlock() {
    return Config::TryGetInt("daily_spin_unlock_toy_amount");
}

bool DailySpinHelper::IsDailySpinAvailable() {
    const std::optional<int> toys = ToysToUnlock();
    return toys && PlayerManager::Instance()->GetCollectedToysCount() >= *toys;
}

bool DailySpinHelper::IsNormalDailySpin() {
    return SpinsToday() <= 0;
}

bool DailySpinHelper::IsAdDailySpin() {
    // With a limit of 3, a count of 0 means the free spin, 1 to 3 mean video spins, and 4 means
    // that the day is done. If no video is available at 1 or 2, neither this nor
    // AreAllSpinsDoneForToday holds.
    return SpinsToday() >= 1 && SpinsToday() <= VideoSpinLimit() && IsVideoAvailable();
}

bool DailySpinHelper::AreAllSpinsDoneForToday() {
    return SpinsToday() > VideoSpinLimit() || (!IsVideoAvailable() && SpinsToday() >= VideoSpinLimit());
}

bool DailySpinHelper::IsResetDue() {
    return PlayerManager::Instance()->GetTotalSecondsToNextDailySpin() <= 0;
}

std::string DailySpinHelper::GetRewardIdByPlayerProgress() {
    const bool firstEver = PlayerManager::Instance()->GetDailySpinsDoneInALifetime() == 0;
    const DailySpin* tier = firstEver ? DailySpin::GetDailySpinByAmountOfToys(0) : DailySpin::GetCurrentDailySpin();
    if (!tier) return {};
    return IsNormalDailySpin() ? tier->rewardId : tier->adRewardId;
}

Rows<Reward> DailySpinHelper::GetListOfRewardsByPlayerProgress() {
    return Reward::GetRewardsById(GetRewardIdByPlayerProgress());
}
