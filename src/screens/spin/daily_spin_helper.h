#pragma once

#include <optional>
#include <string>

#include "foundation/data/rows/rewards.h"

// The rules of the daily spin: one free spin a day, then a few more for videos.
struct DailySpinHelper {
    static std::optional<int> ToysToUnlock();  // Nothing when the data keeps the wheel locked for good.
    static bool IsDailySpinAvailable();
    static bool IsNormalDailySpin();
    static bool IsAdDailySpin();
    static bool AreAllSpinsDoneForToday();
    static bool IsResetDue();

    // The pool of the next spin. The very first spin is a beginner's, whatever the player owns.
    static std::string GetRewardIdByPlayerProgress();
    static Rows<Reward> GetListOfRewardsByPlayerProgress();
};
