#pragma once

#include "engine/prelude.h"

// Shows the framework's clock with its offset, and sets that offset in whole hours.
class TimeDebug : public Component {
public:
    void OverwriteHours();
    void ShowTimer(bool value);

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    // Any of these may be left out.
    Ref<Label> DateTimeUI;
    Ref<Label> DateTime;
    Ref<InputField> OverwritenHours;
    Ref<Toggle> checkTimer;  // Shows and hides `DateTimeUI`.
};
