/*
 * Builds the list of daily tasks from the player manager, counts down to the next reset and pays
 * the reward for finishing them all. The first start, the timer's zero and the player's reset
 * event all lead to ChangeDailyTasks, which rebuilds the rows and then refreshes them, while
 * RefreshInfo by itself updates the rows that exist. The final task is held in
 * TaskCompletedAllConfig and decides whether the claim button or the countdown is shown.
 */
#include "screens/tasks/popup_daily_task_controller.h"

#include "engine/input/input.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "progression/rewards/reward_manager.h"
#include "screens/rewards/spin_coin_rule.h"
#include "screens/tasks/task_controller.h"
#include "ui/widgets/timer_behaviour.h"

void PopupDailyTaskController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        PlayerManager& player = *PlayerManager::Instance();
        timer->OnTimerReachedZero.Subscribe(*this, &PopupDailyTaskController::ChangeDailyTasks);
        player.OnResetDailyTasks.Subscribe(*this, &PopupDailyTaskController::ChangeDailyTasks);
        player.OnCompletedDailyTask.Subscribe(*this, &PopupDailyTaskController::CompletedAllTasks);
        ChangeDailyTasks();
    });
}

// Keys for testers at a keyboard: A restarts the countdown, and D stops it.
void PopupDailyTaskController::OnFrame() {
    if (!visible) return;
    if (engine::input::WasTyped('a')) timer->StartCountdown(PlayerManager::Instance()->GetTimeToResetDailyTask(), 1);
    if (engine::input::WasTyped('d')) timer->StopTimer();
}

void PopupDailyTaskController::ChangeDailyTasks() {
    // The reset has to come before Init, which copies the final task and builds the rows from what
    // is assigned at that moment.
    PlayerManager::Instance()->ResetDailyTasksAtTimer();
    Init();
    RefreshInfo();
}

void PopupDailyTaskController::Init() {
    const PlayerManager& player = *PlayerManager::Instance();
    const Task* finalTask = player.ReturnCompletedAllTask();
    TaskCompletedAllConfig = finalTask ? std::optional(*finalTask) : std::nullopt;
    InstantiateTasks();
    const bool claimed = finalTask && player.IsTaskClaimed(finalTask->id);
    // Has to follow the copy above, since both branches reach CheckClaimButton, which reads it.
    claimed ? ShowClaimedReward() : HideClaimedReward();
}

void PopupDailyTaskController::InstantiateTasks() {
    // The references go together with their nodes, so that RefreshInfo does not walk over
    // destroyed rows.
    tasks.clear();
    verticalGrid->DestroyChildren();
    for (const auto& [id, task] : PlayerManager::Instance()->GetDailyTasksAssigned()) {
        // The final task has the claim button instead of a row. The match is by type, so another
        // task of the same type would be left out as well.
        if (TaskCompletedAllConfig && task.taskType == TaskCompletedAllConfig->taskType) continue;
        tasks.push_back(taskGO.Instantiate<TaskController>(*verticalGrid));
        tasks.back()->Init(id, task, *this);
    }
}

void PopupDailyTaskController::RefreshInfo() {
    // Asked first: once the moment has passed, asking draws new tasks and so replaces the rows.
    const engine::DateTime reset = PlayerManager::Instance()->GetTimeToResetDailyTask();
    for (const Ref<TaskController> row : tasks) row->Refresh();
    timer->StartCountdown(reset, 1);
    CheckClaimButton();
}

bool PopupDailyTaskController::IsFinalRewardWaiting() const {
    return TaskCompletedAllConfig && PlayerManager::Instance()->IsTaskComplete(TaskCompletedAllConfig->id);
}

void PopupDailyTaskController::CheckClaimButton() {
    ShowClaimAllButton(PlayerManager::Instance()->IsAbleToClaimRewardForAllTasks() && IsFinalRewardWaiting());
}

void PopupDailyTaskController::CompletedAllTasks(const std::string& taskId) {
    // The event names whichever task was completed, and only the final one brings up the button.
    if (TaskCompletedAllConfig && taskId == TaskCompletedAllConfig->id) ShowClaimAllButton(true);
}

void PopupDailyTaskController::ShowClaimAllButton(bool show) {
    claimAllTasksButtonGO->SetActive(show);
    // The button and the countdown take turns, so exactly one of them is active.
    timerGO->SetActive(!show);
}

void PopupDailyTaskController::ShowClaimed(bool claimed) {
    ClaimedRewardsGO->SetActive(claimed);
    NotClaimedRewardsGO->SetActive(!claimed);
    CheckClaimButton();
}

void PopupDailyTaskController::ClaimAllCompletedTasksButton() {
    // Asked again on the tap, since the state may have changed after the button was shown.
    if (!IsFinalRewardWaiting()) return;
    // Begin and End bracket this grant alone. ClaimChecklistCheat pays the same reward outside
    // them.
    spin_coin_rule::Begin();
    GrantFinalReward();
    spin_coin_rule::End();
}

void PopupDailyTaskController::GrantFinalReward() {
    // A copy, because a reset set off by the calls below would run Init and replace the member.
    const Task task = TaskCompletedAllConfig.value();
    PlayerManager::Instance()->MarkTaskAsClaimed(task.id);
    RewardManager::Instance()->RewardPlayerRandomAmountOfRewards(task.rewardId, task.rewardAmount, true);
    ShowClaimedReward();
}

void PopupDailyTaskController::ClaimChecklistCheat() {
    engine::log::Info("CHEAT: {}__{}", TaskCompletedAllConfig.value().rewardId, TaskCompletedAllConfig->taskType);
    GrantFinalReward();
}

void PopupDailyTaskController::debug() {
    PlayerManager::Instance()->ResetDailyTasks();  // Its event rebuilds the list.
}
