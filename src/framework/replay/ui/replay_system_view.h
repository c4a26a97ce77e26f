#pragma once

#include "framework/replay/ui/replay_tool_cheat_view.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

// Shows and hides the replay tool when the cheat popup's section says so.
class ReplaySystemView : public Component {
public:
    void ShowReplaySystemUI(bool isActive) { replaySystemGO->SetActive(isActive); }

    void OnEnable() override {
        UI::ReplayToolCheatView::OnShowReplaySystemUI().Subscribe(*this, &ReplaySystemView::ShowReplaySystemUI);
    }
    void OnDisable() override { UI::ReplayToolCheatView::OnShowReplaySystemUI().Unsubscribe(*this); }

    Ref<Node> replaySystemGO;
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
