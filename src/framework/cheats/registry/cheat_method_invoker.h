#pragma once

#include <optional>
#include <string>

#include "framework/cheats/registry/cheat_method_info.h"
#include "framework/cheats/registry/cheat_method_invoke_info.h"

namespace OrvelFramework::Cheats {

// What came of invoking a call: made, or refused and why.
struct CheatInvocation {
    // It names no cheat class, or its arguments cannot be read or do not fit its cheat.
    std::optional<std::string> refusal;

    bool Refused() const { return refusal.has_value(); }
};

struct CheatMethodInvoker {
    static std::vector<CheatMethodInfo> GetAllCheatMethods();
    static CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& method, const std::vector<CheatValue>& arguments);
    // A call that names no cheat of its class does nothing, and is no reason to stop a bundle: it is logged, not
    // refused. A call that names no class, or whose arguments do not fit, is refused and logged.
    [[nodiscard]] static CheatInvocation Invoke(const CheatMethodInvokeInfo& call);
};

}  // namespace OrvelFramework::Cheats
