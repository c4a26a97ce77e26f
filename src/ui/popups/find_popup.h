#pragma once

#include "ui/popups/popup_manager.h"

// The popup of a controller that knows its name as kName; empty when the scene has none.
template <class T>
Ref<T> FindPopup() {
    return PopupManager::Find<T>(T::kName);
}
