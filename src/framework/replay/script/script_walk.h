#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/replay/script/replay_utils.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

// The lines from one marker (a While or an End) to the next, or those after the last marker.
struct LoopChunk {
    int index = 0;           // Of its marker among the script's lines.
    std::int64_t loops = 0;  // Repeats still to come.
    int maxLoops = 0;
    std::vector<ScriptLine> actions;
    bool isLoop = false;   // Its marker is a While.
    bool getBack = false;  // When its lines are used up, the walk returns to the first chunk.
};

// Decides which line of a script comes next. Lines are taken in order until a While is played, and from then on chunk
// by chunk. "While n" plays its lines n + 1 times. The rules for nested loops are odd, but stored macros rely on them.
class ScriptWalk {
public:
    explicit ScriptWalk(std::string_view script = {});

    // Nothing when the script is over.
    std::optional<ScriptLine> Next();
    // Cuts the script into chunks. Throws ScriptError for a bad count, and when no End follows this While.
    void FindWhile(const ScriptLine& opening);

private:
    void AddChunks();
    void MarkGoBack();
    // Moves to the next line of the chunks.
    void ReadLoop();
    std::optional<ScriptLine> GetActionToRead() const;

    LoopChunk& Current() { return actionsList_[whileLoopIndex_]; }
    bool IsUsedUp() { return savedLoopIndex_ >= std::ssize(Current().actions); }

    std::vector<ScriptLine> macroToArray_;
    std::size_t index_ = 0;  // The next line, while there are no chunks.

    std::vector<LoopChunk> actionsList_;
    std::size_t whileLoopIndex_ = 0;  // The current chunk,
    int savedLoopIndex_ = -1;         // and the current line in it.
    bool paso_ = false;               // The walk has stepped from a repeating chunk into the loop after it.
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
