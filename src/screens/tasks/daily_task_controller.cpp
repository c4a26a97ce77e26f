/*
 * Refreshes the daily tasks popup before toggling it, then passes the tap to the badge. Without
 * the popup, nothing happens.
 */
#include "screens/tasks/daily_task_controller.h"

#include "screens/tasks/popup_daily_task_controller.h"
#include "ui/badges/notify_controller.h"
#include "ui/popups/popup_manager.h"

void DailyTaskController::PressButton() {
    const auto popup = PopupManager::Find<PopupDailyTaskController>(PopupDailyTaskController::kName);
    if (!popup) return;
    popup->RefreshInfo();
    popup->ToggleVisibility();
    if (notifyController) notifyController->OnClick();
}
