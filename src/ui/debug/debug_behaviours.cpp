/*
 * Removes debug nodes when the debug switch is off, and toggles the debug popup.
 */
#include "ui/debug/debug_behaviours.h"

#include "foundation/app_config.h"
#include "ui/popups/toggle_popup.h"

void ShowHideDebugStuff::OnStart() {
    if (!AppConfig::showDebugStuff) GetNode().Destroy();
}

void DebugButtonController::OpenPopup() {
    TogglePopup("PopupDebug");
}
