#include "framework/cheats/registry/cheat_method_invoker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/cheats/registry/cheat_system_utility.h"

namespace OrvelFramework::Cheats {
namespace {

bool Refuse(const std::string& reason) {
    engine::log::Error("{}", reason);
    return false;
}

bool Fits(const CheatValue& argument, const CheatParameter& parameter) {
    return ShortTypeName(argument) == parameter.type;
}

}  // namespace

std::vector<CheatMethodInfo> CheatMethodInvoker::GetAllCheatMethods() {
    std::vector<CheatMethodInfo> listing;
    for (const CheatClass& owner : CheatSystemUtility::GetAllCheatClasses()) {
        for (const CheatMethod& method : owner.methods)
            listing.emplace_back(owner, method, method.attribute.isInternal);
    }
    return listing;
}

CheatMethodInvokeInfo CheatMethodInvoker::GetInvokeInfo(const CheatMethodInfo& method,
                                                        const std::vector<CheatValue>& arguments) {
    return {method.classGUID, method.methodGUID, arguments};
}

bool CheatMethodInvoker::Invoke(const CheatMethodInvokeInfo& call) {
    const CheatClass* owner = call.GetClassType();
    if (!owner) return Refuse("There's no Cheat Class with the GUID " + call.classGUID);
    const CheatMethod* method = CheatSystemUtility::GetMethodInfoByGuid(*owner, call.methodGUID);
    if (!method)
        return Refuse("There's no Cheat Method in the class " + owner->name + " with the GUID " + call.methodGUID);

    const auto arguments = call.GetArgumentObjects();
    if (!arguments) return false;
    if (!std::ranges::equal(*arguments, method->parameters, Fits))
        return Refuse("The arguments do not fit " + method->name);
    method->function(*arguments);
    return true;
}

}  // namespace OrvelFramework::Cheats
