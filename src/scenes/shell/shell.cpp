#include "scenes/shell/shell.h"

#include "scenes/shell/hud.h"
#include "scenes/shell/menu.h"
#include "scenes/shell/save_conflict_popups.h"
#include "scenes/shell/settings_popups.h"
#include "scenes/shell/small_popups.h"
#include "scenes/shell/tutorial_popup.h"
#include "scenes/worlds/progress_toasts.h"
#include "ui/badges/notify_controller.h"
#include "ui/badges/notify_indicator_manager.h"
#include "ui/badges/toast_task_progress_controller.h"

namespace {

void BuildToasts(Node& overPopups) {
    // Over the marquee, where they hide neither the counters nor a button.
    Node& toasts = theme::Group(overPopups, "Toasts", theme::At::Top(120, {400, 100})).SetScale(0.86f);
    auto& queue = toasts.Add<ToastTaskProgressController>();
    queue.floatingNotifyWorldsBehaviour = BuildWorldToast(toasts);
    auto& taskToast = BuildTaskToast(toasts);
    queue.floatingNotifyTasksBehaviour = taskToast;

    // A view with nothing to show: opening the tasks from their toast clears their badge too.
    taskToast.notifyController = toasts.AddChild("TasksBadge").Add<NotifyController>();
    taskToast.notifyController->button = NotifyButtons::CHECKLIST;
}

}  // namespace

void BuildShell(const MainScreen& screen) {
    BuildToasts(screen.overPopups);  // First, so that the coins fly over them.
    BuildCurrencyHud(screen.hud, screen.overPopups);
    BuildMenu(screen.leftCorner, screen.popups);
    screen.leftRail.Add<NotifyIndicatorController>().Grid = screen.leftRail;
    BuildSettingsPopups(screen.popups);
    BuildTutorialPopup(screen.popups);
    BuildRatingPopups(screen.popups);
    BuildSaveConflictPopups(screen.popups, screen.overPopups);
    BuildDebugPopup(screen.canvas, screen.popups);
}
