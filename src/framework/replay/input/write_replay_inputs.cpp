/*
 * Watches real touches frame by frame and writes a replay script from them. A gesture's start is
 * remembered when it begins and compared with its end to tell taps, swipes and pinches apart. Each
 * gesture becomes a Wait line and a gesture line, while an edited field adds its text when the
 * edit ends. Each added line raises the event with the whole script, which is how the macro holder
 * gets it.
 */
#include "framework/replay/input/write_replay_inputs.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/input/pointers.h"
#include "engine/render/screen.h"
#include "engine/runtime.h"
#include "framework/replay/input/save_replay_inputs.h"
#include "framework/scene_instance.h"
#include "platform/dialogs.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {
namespace {

using engine::Touch;
using engine::TouchPhase;

constexpr double kStartDelaySeconds = 1;
constexpr float kLongestTapPixels = 50;
constexpr float kShortestPinchPixels = 20;

struct WritingEvent : Event<const std::string&> {};

}  // namespace

Ref<WriteReplayInputs> WriteReplayInputs::Instance() {
    return SceneInstance<WriteReplayInputs>();
}

Event<const std::string&>& WriteReplayInputs::OnWritingInputs() {
    return RunLocal<WritingEvent>();
}

void WriteReplayInputs::StartRecording() {
    platform::Dialogs().Toast("Recording starts in 1 second...", platform::ToastLength::Long);
    // A second request during the delay restarts it, so that just one start is pending.
    startDelay_.Stop();
    startDelay_ = After(kStartDelaySeconds, [this] { BeginRecording(); });
}

void WriteReplayInputs::BeginRecording() {
    script_.clear();
    SaveReplayInputs::Instance()->ClearReplayMacro();
    isWriting_ = IsWriteAllowed = true;
    actualTime_ = 0;
}

// Also cancels a start that is still waiting. An edit that has not ended yet adds no Field line,
// because its field is forgotten here.
void WriteReplayInputs::StopRecording() {
    platform::Dialogs().Toast("Recording has being stopped", platform::ToastLength::Long);
    startDelay_.Stop();
    ForgetInputField();
    isWriting_ = IsWriteAllowed = false;
    actualTime_ = timer_ = 0;
}

// Whole seconds, with minutes that run on past the hour: 65.9 gives "1:05" and 3725 gives "62:05".
std::string WriteReplayInputs::GetActualTimer() const {
    const auto time = engine::TimeSpan::FromSeconds(std::floor(timer_));
    return fmt::format("{}:{:02}", static_cast<int>(time.TotalMinutes()), time.Seconds());
}

void WriteReplayInputs::OnFrame() {
    // Touches on the tool's own keyboard are no gestures: what they type becomes a Field line.
    const bool watching = isWriting_ && IsWriteAllowed && !virtualKeyboard->IsOpen();
    const std::vector<Touch> touches = watching ? engine::input::RealTouches() : std::vector<Touch>();
    // A change in the number of fingers drops the gesture. The finger that remains after a pinch
    // therefore has no start, and lifting it is not taken for a tap.
    if (touches.size() != 1) startTouchPosition_.reset();
    if (touches.size() != 2) pinchStart_.reset();
    if (!isWriting_ || !IsWriteAllowed) return;

    // Time runs on while the virtual keyboard is open, so the next Wait line includes the typing.
    timer_ += Time().delta;
    actualTime_ += Time().delta;
    if (touches.size() == 1) DetectTapAndSwipe(touches[0]);
    if (touches.size() == 2) DetectPinch(touches[0], touches[1]);
}

void WriteReplayInputs::DetectTapAndSwipe(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) startTouchPosition_ = touch.position;
    // A finger that was already down when watching began has no start, and its release is ignored.
    if (touch.phase != TouchPhase::Ended || !startTouchPosition_) return;

    const Vec2 start = *std::exchange(startTouchPosition_, std::nullopt);
    // Exactly 50 pixels is still a tap.
    if (glm::distance(start, touch.position) > kLongestTapPixels) return WriteGesture("Swipe", {start, touch.position});
    DetectInputField();
    WriteGesture("Tap", {touch.position});
}

void WriteReplayInputs::DetectPinch(const Touch& zero, const Touch& one) {
    const auto either = [&](TouchPhase phase) { return zero.phase == phase || one.phase == phase; };
    // Both starts are taken when a finger lands, so what the first one moved before the second
    // arrived does not count.
    if (either(TouchPhase::Began)) pinchStart_ = {zero.position, one.position};
    if (!either(TouchPhase::Ended) || !pinchStart_) return;

    const auto [zeroStart, oneStart] = *std::exchange(pinchStart_, std::nullopt);
    // The smaller movement decides, so both fingers have to move: 60 and 15 pixels make no pinch.
    if (std::min(glm::distance(zeroStart, zero.position), glm::distance(oneStart, one.position)) >
        kShortestPinchPixels) {
        WriteGesture("Pinch", {zeroStart, zero.position, oneStart, one.position});
    }
}

void WriteReplayInputs::DetectInputField() {
    const Ref<InputField> field = engine::pointers::Selected().As<InputField>();
    // A tap elsewhere keeps the former field, whose end of edit is still to be written.
    if (!field) return;
    // Drops the former subscription first, so that tapping the same field again does not subscribe
    // twice.
    ForgetInputField();
    virtualKeyboard->tmpField = editedField_ = field;
    field->onEndEdit.Subscribe(*this, &WriteReplayInputs::WriteField);
}

void WriteReplayInputs::ForgetInputField() {
    if (!editedField_) return;
    editedField_->onEndEdit.Unsubscribe(*this);
    virtualKeyboard->tmpField = editedField_ = nullptr;
}

void WriteReplayInputs::WriteGesture(std::string keyword, const std::vector<Vec2>& points) {
    // Resetting the time here makes the next Wait count from this gesture. Points follow the
    // keyword as x and y: two numbers for a tap, four for a swipe and eight for a pinch.
    WriteTxt("Wait " + engine::ToText(std::exchange(actualTime_, 0)));
    for (const Vec2 point : points) keyword += engine::Format(" {0} {1}", point.x, point.y);
    WriteTxt(keyword);
}

void WriteReplayInputs::WriteField(const std::string& text) {
    if (virtualKeyboard->IsOpen()) return;  // The edit goes on there, and ends when the keyboard closes.
    // Line breaks are written as a backslash and an n, since the script has one command per line.
    // No Wait goes with it, so the time runs on to the next gesture.
    WriteTxt("Field " + engine::Replace(text, "\n", "\\n"));
    ForgetInputField();
}

void WriteReplayInputs::WriteTxt(const std::string& line) {
    // With the first line rather than the first touch, or the press on Stop would leave a macro of no gesture.
    if (script_.empty()) {
        const Vec2 size = engine::screen::Pixels();
        script_ = fmt::format("Resolution {} x {} @ {}Hz\n", size.x, size.y, engine::TheApplication().targetFrameRate);
    }
    script_ += line + "\n";
    OnWritingInputs().Raise(script_);
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
