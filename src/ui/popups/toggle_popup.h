#pragma once

#include "ui/popups/popup_base_controller.h"
#include "ui/popups/popup_manager.h"

// Does nothing when the scene has no popup of that name.
inline void TogglePopup(const std::string& name) {
    if (const auto popup = PopupManager::Find(name)) popup->ToggleVisibility();
}
