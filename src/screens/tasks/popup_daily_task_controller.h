#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/rows/tasks.h"
#include "ui/popups/popup_base_controller.h"

class TaskController;
class TimerBehaviour;

// Lists today's tasks, with the prize for finishing them all and the time until the next ones.
class PopupDailyTaskController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupDailyTasks";

    void Init();
    // Call before showing the popup. Past midnight, this brings the new day's tasks.
    void RefreshInfo();
    void CheckClaimButton();
    void ChangeDailyTasks();
    void ShowClaimedReward() { ShowClaimed(true); }
    void HideClaimedReward() { ShowClaimed(false); }
    void CompletedAllTasks(const std::string& taskId);
    void ClaimAllCompletedTasksButton();

    // For testers.
    void ClaimChecklistCheat();
    void debug();

    void OnStart() override;
    void OnFrame() override;

    Template taskGO;  // Carries a TaskController.
    Ref<Node> verticalGrid;
    Ref<TimerBehaviour> timer;
    Ref<Node> timerGO;
    Ref<Node> claimAllTasksButtonGO;
    Ref<Node> ClaimedRewardsGO;
    Ref<Node> NotClaimedRewardsGO;

private:
    void InstantiateTasks();
    void ShowClaimed(bool claimed);
    void ShowClaimAllButton(bool show);
    bool IsFinalRewardWaiting() const;
    void GrantFinalReward();

    std::vector<Ref<TaskController>> tasks;
    std::optional<Task> TaskCompletedAllConfig;
};
