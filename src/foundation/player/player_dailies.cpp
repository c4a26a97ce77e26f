/*
 * Runs the daily cycle of tasks and spins and starts the chest timers. When the task deadline has
 * passed, it is moved to the next midnight and new tasks are drawn with fresh counters. Progress
 * is counted by task type; a counter that reaches a task's amount is replaced by kTaskCompleted,
 * and the task gets an entry in dailyTaskDone that turns true when it is claimed. Completing a
 * task also counts towards the tasks of type COMPLETED_TASK.
 */
#include "foundation/data/rows/config.h"
#include "foundation/player/player_manager.h"
#include "progression/catalogs/daily_task_manager.h"

namespace {

constexpr const char* kCompletedTaskType = "COMPLETED_TASK";
constexpr int kClaimsForFinalReward = 3;

engine::DateTime NextMidnight(engine::DateTime now) {
    // Cuts the time of day off and goes one day on, so 15:30 and 00:00 of the same day both lead
    // to the midnight that ends it.
    return now.WithoutZone().Date().AddDays(1).ToLocal();
}

}  // namespace

bool PlayerManager::MovePassedTaskDeadline() {
    const DateTime now = Now();
    if (player.timeToResetDailyTasks > now) return false;
    // The deadline moves before any tasks are drawn, so a listener to the reset that asks for the
    // time again does not start another reset.
    player.timeToResetDailyTasks = NextMidnight(now);
    return true;
}

void PlayerManager::DrawDailyTasks() {
    // Counters, completed tasks and assigned tasks are replaced together, as they describe the
    // same set.
    player.dailyTasks = PlayerData::FreshTaskCounters();
    player.dailyTaskDone.clear();
    player.dailyTasksAssigned = DailyTaskManager::Instance()->GetRandomDailyTasks(DailyTaskManager::kTasksPerDay);
}

void PlayerManager::EnsureDailyTasks(bool force) {
    // The earliest possible time has surely passed, so the check below succeeds.
    if (force) player.timeToResetDailyTasks = DateTime::Min();
    if (MovePassedTaskDeadline()) ResetDailyTasks();
}

void PlayerManager::ResetDailyTasksAtTimer() {
    // Draws new tasks like EnsureDailyTasks, but without raising OnResetDailyTasks.
    if (MovePassedTaskDeadline()) DrawDailyTasks();
}

engine::DateTime PlayerManager::GetTimeToResetDailyTask() {
    // Renews a passed deadline first, so that the caller gets a time still ahead.
    EnsureDailyTasks(false);
    return player.timeToResetDailyTasks;
}

void PlayerManager::ResetDailyTasks() {
    DrawDailyTasks();
    OnResetDailyTasks.Raise();
}

void PlayerManager::IncreaseDailyTaskWithType(const std::string& taskType, int increase) {
    // The lifetime count grows even if no assigned task asks for grabs.
    if (taskType == "GRAB_EGG") player.grabAttemptsAllTime += increase;

    // By id, because a listener may draw new tasks.
    const Ids taskIds = Column(GetTaskByType(taskType), &Task::id);
    if (taskIds.empty() ||
        player.dailyTasks.ValueOr(taskType, PlayerData::kTaskCompleted) == PlayerData::kTaskCompleted)
        return;
    player.dailyTasks[taskType] += increase;

    bool completionHeard = false;
    for (const std::string& taskId : taskIds) {
        // The task is looked up afresh each time, because a listener in an earlier round may have
        // replaced the assigned tasks.
        if (const Task* task = GetTaskFromAssigned(taskId); task && CheckDailyTask(taskType, *task)) {
            // With a counter at 2, an increase of 1 and a task amount of 3, the counter reaches 3
            // and is then set to -1. Another task of the same type in this loop no longer passes
            // CheckDailyTask.
            player.dailyTasks[taskType] = PlayerData::kTaskCompleted;
            player.dailyTaskDone[taskId] = false;
            completionHeard = OnCompletedDailyTask.HasSubscribers();
            OnCompletedDailyTask.Raise(taskId);
            // The type is tested so that completing a COMPLETED_TASK task does not count towards
            // itself and recurse.
            if (taskType != kCompletedTaskType) IncreaseDailyTaskWithType(kCompletedTaskType);
        }
        // Once a listener has heard of a completion, the progress event is left out for this task
        // and the rest of the loop.
        if (!completionHeard) OnDailyTaskIncreased.Raise(taskId);
    }
}

bool PlayerManager::CheckDailyTask(const std::string& task, const Task& taskConfig) const {
    const int counter = player.dailyTasks.ValueOr(task, PlayerData::kTaskCompleted);
    return counter != PlayerData::kTaskCompleted && counter >= taskConfig.taskAmount;
}

Rows<Task> PlayerManager::GetTaskByType(const std::string& type) const {
    Rows<Task> tasks;
    for (const auto& [taskId, task] : player.dailyTasksAssigned) {
        // The pointers lead into dailyTasksAssigned and hold only until new tasks are drawn.
        if (task.taskType == type) tasks.push_back(&task);
    }
    return tasks;
}

const Task* PlayerManager::ReturnCompletedAllTask() const {
    const Rows<Task> tasks = GetTaskByType(kCompletedTaskType);
    return tasks.empty() ? nullptr : tasks.back();
}

void PlayerManager::MarkTaskAsClaimed(const std::string& key) {
    bool* claimed = player.dailyTaskDone.Find(key);
    // Entries are made on completion, so a task that isn't completed can't be claimed.
    if (!claimed) return;
    *claimed = true;
    SavePlayer();
}

bool PlayerManager::IsAbleToClaimRewardForAllTasks() const {
    // Only claimed tasks count: two claimed and one merely completed are not enough for the three
    // needed.
    return std::ranges::count_if(player.dailyTaskDone, [](const auto& task) { return task.second; }) >=
           kClaimsForFinalReward;
}

void PlayerManager::EnsureDailySpins(bool force) {
    // Without force this acts only while the time is still DateTime::Min(); a deadline that has
    // passed does not trigger it.
    if (!force && player.timeToResetDailySpin != DateTime::Min()) return;
    player.timeToResetDailySpin = NextMidnight(Now());
    ResetDailySpins();
}

void PlayerManager::AddDailySpinDoneToday() {
    ++player.dailySpinsDoneToday;
    ++player.dailySpinsDoneInALifetime;
    SavePlayer();
}

void PlayerManager::SetDailyChestTimer() {
    // Counts from now and does not save the record.
    player.chestTimer = Now().AddSeconds(Config::GetInt("chest_timer_time"));
}

void PlayerManager::SetDailyPremiumChestTimer() {
    player.premiumChestTimer = Now().AddSeconds(Config::GetInt("premium_chest_timer"));
}
