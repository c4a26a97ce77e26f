/*
 * Keeps the newest recorded script and the time it arrived, fed by the recorder's event while this
 * component is enabled.
 */
#include "framework/replay/input/save_replay_inputs.h"

#include "framework/replay/input/write_replay_inputs.h"
#include "framework/scene_instance.h"
#include "platform/clock.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

Ref<SaveReplayInputs> SaveReplayInputs::Instance() {
    return SceneInstance<SaveReplayInputs>();
}

// Check IsReplayMacroEmpty() first, or use GetReplayAsString(), which returns an empty text
// instead of throwing.
const std::string& SaveReplayInputs::GetCurrentMacro() const {
    if (IsReplayMacroEmpty()) throw std::runtime_error("Macro is Empty");
    return replayAsString_;
}

void SaveReplayInputs::WriteReplayMacroAsString(const std::string& macro) {
    // The event carries the whole script, so it replaces the old text. Lines missed while disabled
    // arrive with the next one.
    replayAsString_ = macro;
    dateTimeNow_ = platform::Clock().DeviceNow();
}

void SaveReplayInputs::OnCreate() {
    virtualKeyBoard->GetNode().Parent()->SetActive(false);
}

void SaveReplayInputs::OnEnable() {
    WriteReplayInputs::OnWritingInputs().Subscribe(*this, &SaveReplayInputs::WriteReplayMacroAsString);
}

void SaveReplayInputs::OnDisable() {
    WriteReplayInputs::OnWritingInputs().Unsubscribe(*this);
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
