#pragma once

#include "framework/cheats/registry/cheat_method_info.h"
#include "framework/cheats/registry/cheat_method_invoke_info.h"

namespace OrvelFramework::Cheats {

struct CheatMethodInvoker {
    static std::vector<CheatMethodInfo> GetAllCheatMethods();
    static CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& method, const std::vector<CheatValue>& arguments);
    // A call that names no cheat, or whose arguments do not fit it, is logged and answers false.
    static bool Invoke(const CheatMethodInvokeInfo& call);
};

}  // namespace OrvelFramework::Cheats
