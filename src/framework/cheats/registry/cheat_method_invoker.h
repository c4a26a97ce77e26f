#pragma once

#include "framework/cheats/registry/cheat_method_info.h"
#include "framework/cheats/registry/cheat_method_invoke_info.h"

namespace OrvelFramework::Cheats {

struct CheatMethodInvoker {
    static std::vector<CheatMethodInfo> GetAllCheatMethods();
    static CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& method, const std::vector<CheatValue>& arguments);
    // Answers why a call could not be made: it names no cheat class, or its arguments do not fit its cheat. A call
    // that names no cheat of its class does nothing, and is no reason to stop a bundle. Each is logged.
    static std::optional<std::string> Invoke(const CheatMethodInvokeInfo& call);
};

}  // namespace OrvelFramework::Cheats
