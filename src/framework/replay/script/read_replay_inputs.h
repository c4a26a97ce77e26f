#pragma once

#include <string>

#include "framework/replay/input/virtual_touch.h"
#include "framework/replay/script/script_walk.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

// Plays a replay script; docs/testers.md has its grammar. A line that cannot be played ends the replay, which says why.
class ReadReplayInputs : public Component {
public:
    static Ref<ReadReplayInputs> Instance();
    // True before a replay's first line, false whenever one ends or is stopped.
    static Event<bool>& OnReading();

    // Replaces a replay that is playing. The lines before the first that takes time are played inside this call.
    void StartReadingFile(const std::string& fileString);
    // As StartReadingFile, for a macro, which may hold hours of touches: its script is cut into lines on a worker and
    // plays from a later frame, unless a replay is started or stopped before then.
    void StartReadingMacro(std::string script);
    void StopReadingFile();
    void ReadCurrentMacro();  // Says so when nothing has been recorded.
    void Test();              // Switches the overlay that shows where the screen is touched.
    bool IsReading() const { return isReadAllowed_; }

    // For the action states.
    VirtualTouch& Fingers() const { return *virtualTouch_; }
    ScriptWalk& Walk() { return walk_; }
    Vec2 SavedSize() const { return savedSize_; }  // Of the screen that the script was recorded on.
    void SetSavedSize(Vec2 size) { savedSize_ = size; }

    void OnCreate() override;
    void OnFrame() override;

private:
    void Play(ScriptWalk walk);
    Routine ReadOffTheFrame(std::string script);
    // Plays lines until one takes time.
    void ReadLineOrLoop();
    void ReadAction(const ScriptLine& line);
    void Stop(const std::string& toast);

    Ref<VirtualTouch> virtualTouch_;
    ScriptWalk walk_;
    RoutineHandle reading_;  // A macro being cut into lines.
    Vec2 savedSize_{};
    int replayNumber_ = 0;  // Tells the waits and drags of an earlier replay from this one's.
    bool isReadAllowed_ = false;
    bool nextLineIsDue_ = false;
    bool playingLines_ = false;
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
