#include "scenes/shell/shell.h"

#include "scenes/shell/hud.h"
#include "scenes/shell/menu.h"
#include "scenes/shell/save_conflict_popups.h"
#include "scenes/shell/settings_popups.h"
#include "scenes/shell/small_popups.h"
#include "scenes/shell/tutorial_popup.h"
#include "ui/badges/notify_indicator_manager.h"

void BuildShell(const MainScreen& screen) {
    BuildCurrencyHud(screen.hud, screen.overPopups);
    BuildMenu(screen.leftCorner, screen.popups);
    screen.leftRail.Add<NotifyIndicatorController>().Grid = screen.leftRail;
    BuildSettingsPopups(screen.popups);
    BuildTutorialPopup(screen.popups);
    BuildRatingPopups(screen.popups);
    BuildSaveConflictPopups(screen.popups, screen.overPopups);
    BuildDebugPopup(screen.canvas, screen.popups);
}
