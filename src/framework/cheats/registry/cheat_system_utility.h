#pragma once

#include "framework/cheats/registry/cheat_class.h"

namespace OrvelFramework::Cheats {

// The registry of cheats. Identifiers match whatever their case, and a miss gives null.
struct CheatSystemUtility {
    static const std::vector<CheatClass>& GetAllCheatClasses();
    static const std::vector<CheatMethod>& GetAllCheatMethods(const CheatClass& owner) { return owner.methods; }
    static const CheatClass* GetClassByGuid(std::string_view guid);
    static const CheatMethod* GetMethodInfoByGuid(const CheatClass& owner, std::string_view guid);
    static const CheatClassAttribute& GetAttributteFromClass(const CheatClass& owner) { return owner.attribute; }
    static const CheatMethodAttribute& GetAttributteFromMethod(const CheatMethod& method) { return method.attribute; }
};

}  // namespace OrvelFramework::Cheats
