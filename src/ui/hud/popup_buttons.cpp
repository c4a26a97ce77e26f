/*
 * Button handlers that open the store through Util or toggle a popup by name, which closes one
 * that is already visible.
 */
#include "ui/hud/popup_buttons.h"

#include "ui/popups/toggle_popup.h"
#include "ui/util/util.h"

void StoreButtonController::OnStoreButtonTap() {
    Util::OpenStore();
}

void CodesButtonController::PressButton() {
    TogglePopup("PopupPasscode");
}

void SettingsController::OpenSettings() {
    TogglePopup("PopupSettings");
}
