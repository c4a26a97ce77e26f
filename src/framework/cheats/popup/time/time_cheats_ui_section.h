#pragma once

#include "framework/cheats/popup/cheats_ui_section.h"

// Moves the framework's clock by days and hours. The game's own timers do not follow that clock.
class TimeCheatsUISection : public CheatsUISection {
public:
    void OnCreate() override;
    void OnStart() override;  // Clears the offset.
    void OnFrame() override;

    Ref<Label> currentTimeText;
    Ref<Label> overwrittenTimeText;
    Ref<InputField> daysInputField;
    Ref<InputField> hoursInputField;
    Ref<Button> overwriteTimeButton;
    Ref<Button> resetTimeButton;
    Ref<Button> reloadSceneButton;

protected:
    virtual void OnOverwriteHoursButtonClick();
    virtual void OnResetTimeButtonClick();
    virtual void OnReloadSceneButtonClick();

private:
    Routine ReloadAndReport();
};
