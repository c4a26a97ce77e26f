/*
 * Toggles the menu, then passes the tap on to the badge's controller.
 */
#include "ui/shell/popup_menu_controller.h"

#include "ui/badges/notify_controller.h"
#include "ui/popups/toggle_popup.h"

void MenuButtonController::OnButtonTap() {
    TogglePopup("PopupMenu");
    if (notifyController) notifyController->OnClick();
}
