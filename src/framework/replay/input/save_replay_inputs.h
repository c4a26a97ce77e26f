#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "framework/replay/keyboard/virtual_key_board.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

// Holds the script that was recorded last: the macro.
class SaveReplayInputs : public Component {
public:
    static Ref<SaveReplayInputs> Instance();

    const std::string& GetReplayAsString() const { return replayAsString_; }
    const std::string& GetCurrentMacro() const;  // Throws when there is none.
    bool IsReplayMacroEmpty() const { return replayAsString_.empty(); }
    engine::DateTime dateTimeNow() const { return dateTimeNow_; }  // When the macro last changed.

    void WriteReplayMacroAsString(const std::string& macro);
    void ClearReplayMacro() { replayAsString_.clear(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<VirtualKeyBoard> virtualKeyBoard;

private:
    std::string replayAsString_;
    engine::DateTime dateTimeNow_;
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
