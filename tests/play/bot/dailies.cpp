/*
 * Collects the day's wheel spin, chest and task rewards. Each activity asks the record whether
 * something is due before it taps, and does at most one thing per call.
 */
#include "play/bot/bot.h"
#include "screens/spin/daily_spin_helper.h"

namespace {
constexpr double kLongestSpinSeconds = 15;
}

bool Bot::SpinWheel() {
    if (DailySpinHelper::AreAllSpinsDoneForToday() || !CanTap("SpinButton")) return false;
    Tap("SpinButton");
    DailySpinHelper::IsNormalDailySpin() ? Tap("PopupDailySpin/Spin") : WatchVideo("SpinForVideo");
    // A second popup over the wheel's own marks the end of the spin. The blocking overlay has to
    // be gone too, so that it is not taken for that second popup.
    WaitUntil([] { return OpenPopups().size() > 1 && !IsOpen("PopupBlockingOverlay"); }, kLongestSpinSeconds);
    return true;
}

bool Bot::OpenChest() {
    if (!Record().IsAbleToClaimAnyDailyChest() || !CanTap("ChestButton")) return false;
    Tap("ChestButton");
    Record().IsAbleToClaimDailyChest() ? Tap("PopupDailyChest/OpenFree") : WatchVideo("OpenForVideo");
    WaitUntil([] { return !IsOpen("PopupDailyChest"); });
    return true;
}

bool Bot::ClaimTask() {
    for (const auto& [id, task] : Record().GetDailyTasksAssigned()) {
        // Compares addresses, not contents, so the loop must bind the tasks by reference: a copy
        // would never match.
        const bool isLast = &task == Record().ReturnCompletedAllTask();
        if (!Record().IsTaskComplete(id) || (isLast && !Record().IsAbleToClaimRewardForAllTasks())) continue;
        const std::string button = isLast ? "ClaimAll" : id + "/Claim";
        Tap("TasksButton");
        Tap(button);
        return true;
    }
    return false;
}

// Whether such a task is still to be done today.
bool Bot::HasTask(const std::string& type) {
    return !Record().GetTaskByType(type).empty() &&
           Record().GetDailyTasks().ValueOr(type) != PlayerData::kTaskCompleted;
}
