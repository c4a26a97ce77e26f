#pragma once

#include <functional>
#include <string_view>

#include "framework/replay/script/replay_utils.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

class ReadReplayInputs;

// Plays the lines of one keyword.
class IActionState {
public:
    using Continuation = std::function<void()>;

    // The state for a keyword, or nothing.
    static const IActionState* For(std::string_view keyword);

    // Calls `next` once, when the action is over: at once or in a later frame. Throws ScriptError.
    virtual void Handle(ReadReplayInputs& reader, const ScriptLine& line, const Continuation& next) const = 0;

protected:
    ~IActionState() = default;
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
