/*
 * Shows one daily task as a row and pays its reward when claimed. Init binds the row to its task
 * and listens for completions, SetTexts writes the labels and the bar, and Refresh adds the look
 * of a finished task. A claim ends in the popup's RefreshInfo, which refreshes the whole list,
 * this row included.
 */
#include "screens/tasks/task_controller.h"

#include "foundation/player/player_manager.h"
#include "platform/preferences.h"
#include "progression/catalogs/daily_task_manager.h"
#include "progression/rewards/reward_keys.h"
#include "progression/rewards/reward_manager.h"
#include "screens/rewards/coin_popup_calls.h"
#include "screens/tasks/popup_daily_task_controller.h"
#include "services/localization/localization_manager.h"
#include "ui/effects/blinking_color_behaviour.h"

namespace {
constexpr float kBonusPause = 10;
}

void TaskController::Init(const std::string& taskId, const Task& assigned, PopupDailyTaskController& popup) {
    descriptionKey = taskId;
    task = assigned;
    pdtc = popup;
    GetNode().SetName(taskId);
    // Null for a type without a config. The icon, title and description then keep what the
    // template carries.
    taskConfig = DailyTaskManager::Instance()->GetTaskTypeConfig(task.taskType);
    if (taskConfig) iconTransform->sprite = taskConfig->icon;
    PlayerManager::Instance()->OnCompletedDailyTask.Subscribe(*this, &TaskController::TaskCompleted);
    SetTexts();
}

void TaskController::SetTexts() {
    if (taskConfig) {
        title->SetText(Localize(taskConfig->title, task.taskAmount));
        description->SetText(Localize(taskConfig->description, task.taskAmount));
    }
    const PlayerManager& player = *PlayerManager::Instance();
    // Progress is kept by task type and not by id, so tasks of one type share a count.
    const int progress = player.GetDailyTasks().ValueOr(task.taskType);
    // The count can be a marker for a completed task, which must not be printed as a number.
    amount->SetText(progress == PlayerData::kTaskCompleted ? Localize("taskprefab_completed")
                                                           : fmt::format("{} / {}", progress, task.taskAmount));
    // Progress may pass the target: 7 of 5 gives 1.4, which is cut to 1. The floor of 1 keeps an
    // amount of zero from being a divisor.
    amountOfTaskCompleted->fillAmount = engine::Clamp01(static_cast<float>(progress) / std::max(task.taskAmount, 1));
    claim->SetActive(player.IsTaskComplete(task.id));
}

void TaskController::Refresh() {
    SetTexts();
    const PlayerManager& player = *PlayerManager::Instance();
    const bool waitsForClaim = player.IsTaskComplete(task.id);
    // A claimed task still looks done, but only one that waits for its claim is animated.
    const bool done = waitsForClaim || player.IsTaskClaimed(task.id);
    taskCompletedGO->SetActive(done);
    unlockingBarGO->SetActive(!done);
    ActivateTaskCompletedAnimator(waitsForClaim);
}

void TaskController::ActivateTaskCompletedAnimator(bool activate) {
    if (blinkingColorBehaviour) {
        blinkingColorBehaviour->SetEnabled(activate);
        if (!activate) blinkingColorBehaviour->StopBlinking();
    }
    if (taskCompletedAnimator) {
        taskCompletedAnimator->SetEnabled(activate);
        // Switching an animator off midway leaves the node in its last pose, so rotation and scale
        // are put back by hand.
        if (!activate) taskCompletedAnimator->GetNode().SetRotation(0).SetScale(1);
    }
}

void TaskController::ClaimReward() {
    PlayerManager& player = *PlayerManager::Instance();
    if (!player.IsTaskComplete(task.id)) return;
    WithholdCoinBonusFor(kBonusPause);
    platform::Prefs().SetString(reward_keys::kLastEggToOpen, reward_keys::kFromDailyTasks);
    player.MarkTaskAsClaimed(task.id);
    RewardManager::Instance()->RewardPlayerRandomAmountOfRewards(task.rewardId, task.rewardAmount, true);
    // Kept last: past the reset time this call draws new tasks and replaces the rows, this one
    // among them.
    pdtc->RefreshInfo();
}

void TaskController::TaskCompleted(const std::string& taskId) {
    if (taskId == descriptionKey) Refresh();
}
