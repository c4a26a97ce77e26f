/*
 * Lists the registered cheats, packs a chosen one with its arguments, and runs a packed call.
 * Invoke narrows a call down step by step: class, method within that class, readable arguments,
 * fitting arguments. The cheat's function runs only after all four have passed, so a call that is
 * refused or skipped has changed nothing.
 */
#include "framework/cheats/registry/cheat_method_invoker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/cheats/registry/cheat_system_utility.h"
#include "platform/http.h"

namespace OrvelFramework::Cheats {
namespace {

CheatInvocation Refuse(const std::string& reason) {
    engine::log::Error("{}", reason);
    return {CheatInvocation::Result::Refused, reason};
}

// Types must match exactly, with no conversion: a float argument is "Single" and does not fit an
// "Int32" parameter.
bool Fits(const CheatValue& argument, const CheatParameter& parameter) {
    return ShortTypeName(argument) == parameter.type;
}

}  // namespace

std::vector<CheatMethodInfo> CheatMethodInvoker::GetAllCheatMethods() {
    std::vector<CheatMethodInfo> listing;
    for (const CheatClass& owner : CheatSystemUtility::GetAllCheatClasses()) {
        // Internal cheats are listed too, marked by the flag, so a caller that wants to hide them
        // has to filter.
        for (const CheatMethod& method : owner.methods)
            listing.emplace_back(owner, method, method.attribute.isInternal);
    }
    return listing;
}

// Nothing is checked here; arguments that do not fit come to light in Invoke.
CheatMethodInvokeInfo CheatMethodInvoker::GetInvokeInfo(const CheatMethodInfo& method,
                                                        const std::vector<CheatValue>& arguments) {
    return {method.classGUID, method.methodGUID, arguments};
}

CheatInvocation CheatMethodInvoker::Invoke(const CheatMethodInvokeInfo& call) {
    const CheatClass* owner = call.GetClassType();
    if (!owner) return Refuse("There's no Cheat Class with the GUID " + platform::ReplyStart(call.classGUID));
    const CheatMethod* method = CheatSystemUtility::GetMethodInfoByGuid(*owner, call.methodGUID);
    if (!method) {
        // Servers may know cheats that this build does not have yet.
        engine::log::Error("There's no Cheat Method in the class {} with the GUID {}", owner->name,
                           platform::ReplyStart(call.methodGUID));
        return {CheatInvocation::Result::SkippedUnknownMethod};
    }

    const auto arguments = call.GetArgumentObjects();
    // Returned without Refuse, because GetValue has already logged the failure.
    if (!arguments) return {CheatInvocation::Result::Refused, "The arguments of " + method->name + " cannot be parsed"};
    // Lists of different lengths are unequal, so this also catches missing and surplus arguments:
    // one value for a cheat with two parameters is refused.
    if (!std::ranges::equal(*arguments, method->parameters, Fits))
        return Refuse("The arguments do not fit " + method->name);
    method->function(*arguments);
    return {CheatInvocation::Result::Made};
}

}  // namespace OrvelFramework::Cheats
