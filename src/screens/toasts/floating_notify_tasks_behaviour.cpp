/*
 * Turns a daily task's stored progress into a toast, using the base class for the count, the bar
 * and the press. A tap notifies the badge, then refreshes the tasks popup and brings it up.
 */
#include "screens/toasts/floating_notify_tasks_behaviour.h"

#include "engine/core/strings.h"
#include "foundation/player/player_manager.h"
#include "progression/catalogs/daily_task_manager.h"
#include "screens/tasks/popup_daily_task_controller.h"
#include "services/localization/localization_manager.h"
#include "ui/badges/notify_controller.h"
#include "ui/popups/popup_manager.h"

void FloatingNotifyTasksBehaviour::Init(const Task& task) {
    if (const TaskTypeConfig* config = DailyTaskManager::Instance()->GetTaskTypeConfig(task.taskType)) {
        taskName->SetText(engine::ToUpper(Localize(config->title, task.taskAmount)));
        icon->Get<Image>()->sprite = config->icon;
    }
    const int current = PlayerManager::Instance()->GetDailyTasks().ValueOr(task.taskType);
    SetProgress(current, task.taskAmount);
    const bool done = current >= task.taskAmount;
    checkGO->SetActive(done);
    icon->SetActive(!done);
    // Capturing this works because the action is stored in the same component.
    SetOnToastPressed([this] { GoToDailyTasks(); });
}

void FloatingNotifyTasksBehaviour::GoToDailyTasks() {
    if (notifyController) notifyController->OnClick();
    const auto popup = PopupManager::Find<PopupDailyTaskController>("PopupDailyTasks");
    if (!popup) return;
    popup->RefreshInfo();
    // A popup that is already open is only refreshed, since a toggle would close it.
    if (!popup->IsVisible()) popup->ToggleVisibility();
}
