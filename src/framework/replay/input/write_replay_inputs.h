#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "framework/replay/keyboard/virtual_key_board.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

// Turns real taps, swipes, pinches and field edits into the lines of a replay script.
class WriteReplayInputs : public Component {
public:
    static Ref<WriteReplayInputs> Instance();
    // After every line, with the whole script so far.
    static Event<const std::string&>& OnWritingInputs();

    void StartRecording();  // Begins a second later, so that the tap which asked for it is not recorded.
    void StopRecording();   // The script stays in the macro holder.
    void StopRecordingAndUpload() { StopRecording(); }

    bool isWriting() const { return isWriting_; }
    std::string GetActualTimer() const;  // "1:05"

    void OnFrame() override;

    // Cleared to suspend a recording: nothing is recorded and no time is counted.
    bool IsWriteAllowed = false;
    Ref<VirtualKeyBoard> virtualKeyboard;

private:
    void BeginRecording();

    void DetectTapAndSwipe(const engine::Touch& touch);
    void DetectPinch(const engine::Touch& zero, const engine::Touch& one);
    void DetectInputField();
    void ForgetInputField();

    // A Wait line for the time since the last gesture, then this one.
    void WriteGesture(std::string keyword, const std::vector<Vec2>& points);
    void WriteField(const std::string& text);
    void WriteTxt(const std::string& line);

    std::string script_;
    float timer_ = 0;       // Of the whole recording.
    float actualTime_ = 0;  // Since the last gesture.
    bool isWriting_ = false;
    RoutineHandle startDelay_;

    // Set while a gesture that was seen to begin is going on.
    std::optional<Vec2> startTouchPosition_;
    std::optional<std::array<Vec2, 2>> pinchStart_;
    Ref<InputField> editedField_;
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
