#pragma once

#include "engine/prelude.h"

// Buttons that only open a popup.

class StoreButtonController : public Component {
public:
    void OnStoreButtonTap();
};

class CodesButtonController : public Component {
public:
    void PressButton();
};

class SettingsController : public Component {
public:
    void OpenSettings();
};
