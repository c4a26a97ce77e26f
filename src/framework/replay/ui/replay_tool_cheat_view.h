#pragma once

#include "framework/cheats/popup/cheats_ui_section.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem::UI {

// The cheat popup's section that shows and hides the replay tool.
class ReplayToolCheatView : public CheatsUISection {
public:
    static Event<bool>& OnShowReplaySystemUI();

    void ShowCanvas() { OnShowReplaySystemUI().Raise(true); }
    void HideCanvas() { OnShowReplaySystemUI().Raise(false); }

    void OnStart() override;

    Ref<Button> showReplayUI;
    Ref<Button> hideReplayUI;
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem::UI
