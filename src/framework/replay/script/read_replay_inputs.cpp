#include "framework/replay/script/read_replay_inputs.h"

#include "engine/core/worker.h"
#include "framework/cheats/classes/orvelframework_cheats.h"
#include "framework/replay/input/save_replay_inputs.h"
#include "framework/replay/script/action_states.h"
#include "framework/scene_instance.h"
#include "platform/dialogs.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {
namespace {

// A long loop of lines that take no time goes on in the next frame, so that the game stays alive and can stop it.
constexpr int kMostLinesAtOnce = 1000;

struct ReadingEvent : Event<bool> {};

}  // namespace

Ref<ReadReplayInputs> ReadReplayInputs::Instance() {
    return SceneInstance<ReadReplayInputs>();
}

Event<bool>& ReadReplayInputs::OnReading() {
    return RunLocal<ReadingEvent>();
}

void ReadReplayInputs::OnCreate() {
    virtualTouch_ = GetNode().Add<VirtualTouch>();
}

void ReadReplayInputs::OnFrame() {
    if (nextLineIsDue_) ReadLineOrLoop();
}

void ReadReplayInputs::StartReadingFile(const std::string& fileString) {
    reading_.Stop();
    Play(ScriptWalk(fileString));
}

void ReadReplayInputs::StartReadingMacro(std::string script) {
    reading_.Stop();
    reading_ = StartRoutine(ReadOffTheFrame(std::move(script)));
}

Routine ReadReplayInputs::ReadOffTheFrame(std::string script) {
    const auto walk = std::make_shared<ScriptWalk>();
    // The lane of long server replies, so that neither a save nor a picture waits behind it.
    co_await engine::worker::Run([walk, script = std::move(script)] { *walk = ScriptWalk(script); },
                                 engine::worker::Lane::Replies);
    reading_ = {};  // Done: what it plays may start or stop another replay.
    Play(std::move(*walk));
}

void ReadReplayInputs::Play(ScriptWalk walk) {
    platform::Dialogs().Toast("Replay is playing", platform::ToastLength::Long);
    ++replayNumber_;
    walk_ = std::move(walk);
    savedSize_ = {};
    isReadAllowed_ = true;
    virtualTouch_->AbandonDrags();
    OnReading().Raise(true);
    ReadLineOrLoop();
}

void ReadReplayInputs::StopReadingFile() {
    reading_.Stop();
    Stop("Replay has ended / stopped");
}

void ReadReplayInputs::Stop(const std::string& toast) {
    platform::Dialogs().Toast(toast, platform::ToastLength::Long);
    isReadAllowed_ = false;
    OnReading().Raise(false);
}

void ReadReplayInputs::ReadCurrentMacro() {
    const SaveReplayInputs& holder = *SaveReplayInputs::Instance();
    if (!holder.IsReplayMacroEmpty()) return StartReadingMacro(holder.GetCurrentMacro());
    engine::log::Warning("Macro is Empty");
    platform::Dialogs().Toast("Macro is Empty", platform::ToastLength::Long);
}

void ReadReplayInputs::Test() {
    ::OrvelFramework::Cheats::OrvelframeworkCheats::ShowPointers(false);
}

void ReadReplayInputs::ReadLineOrLoop() {
    nextLineIsDue_ = true;
    if (std::exchange(playingLines_, true)) return;  // Called by the line being played; the loop below goes on.

    for (int played = 0; played < kMostLinesAtOnce && std::exchange(nextLineIsDue_, false) && IsReading(); ++played) {
        try {
            const std::optional<ScriptLine> line = walk_.Next();
            line ? ReadAction(*line) : StopReadingFile();
        } catch (const std::exception& error) {
            engine::log::Error("{}", error.what());
            Stop(error.what());  // In place of the usual farewell, which would hide it.
        }
    }
    playingLines_ = false;
}

void ReadReplayInputs::ReadAction(const ScriptLine& line) {
    if (line.cut) throw ScriptError(line, "longer than any line that can be played");
    const IActionState* state = IActionState::For(line.Keyword());
    if (!state) throw ScriptError(line, "unknown keyword");
    state->Handle(*this, line, OwnedBy(*this, [this, replay = replayNumber_] {
        if (replay == replayNumber_) ReadLineOrLoop();
    }));
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
