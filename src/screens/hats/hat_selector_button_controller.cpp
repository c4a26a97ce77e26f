/*
 * Refreshes the shelf before toggling it, so a tap first ends a running spin, during which
 * ToggleVisibility would do nothing.
 */
#include "screens/hats/hat_selector_button_controller.h"

#include "screens/hats/popup_hat_selector_controller.h"
#include "ui/badges/notify_controller.h"
#include "ui/popups/popup_manager.h"

void HatSelectorButtonController::OnButtonTap() {
    const auto shelf = PopupManager::Find<PopupHatSelectorController>(PopupHatSelectorController::kName);
    if (!shelf) return;
    shelf->Init();
    shelf->ToggleVisibility();
    if (nc) nc->OnClick();
}
