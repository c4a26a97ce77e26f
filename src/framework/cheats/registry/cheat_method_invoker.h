#pragma once

#include <string>

#include "framework/cheats/registry/cheat_method_info.h"
#include "framework/cheats/registry/cheat_method_invoke_info.h"

namespace OrvelFramework::Cheats {

// What came of invoking a call.
struct CheatInvocation {
    enum class Result {
        Made,
        // It names no cheat of its class: nothing was done, but a server may know cheats that this build lacks.
        SkippedUnknownMethod,
        // It names no cheat class, or its arguments cannot be read or do not fit its cheat.
        Refused,
    };

    Result result;
    std::string refusal;  // Why, when it was refused.

    bool Refused() const { return result == Result::Refused; }
};

struct CheatMethodInvoker {
    static std::vector<CheatMethodInfo> GetAllCheatMethods();
    static CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& method, const std::vector<CheatValue>& arguments);
    // A call that names no cheat of its class does nothing, and is no reason to stop a bundle: it is logged, not
    // refused. A call that names no class, or whose arguments do not fit, is refused and logged.
    [[nodiscard]] static CheatInvocation Invoke(const CheatMethodInvokeInfo& call);
};

}  // namespace OrvelFramework::Cheats
