/*
 * Looks a popup up by name and calls ShowPopup on it rather than toggling it.
 */
#include "ui/popups/popup_buttons.h"

#include "ui/popups/popup_manager.h"

void OpenPopupController::OpenPopup(const std::string& popupName) {
    engine::log::Info("Popup name to open: {}", popupName);
    if (const auto popup = PopupManager::Find(popupName)) popup->ShowPopup();
}
