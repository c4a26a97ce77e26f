/*
 * Turns a cheat call into plain text that can travel, and back into typed values. The constructor
 * stores every argument as a type name and a text, and GetArgumentObjects reads them again through
 * ParseCheatValue. The class is held by its GUID alone and looked up when asked for.
 */
#include "framework/cheats/registry/cheat_method_invoke_info.h"

#include "engine/core/log.h"
#include "framework/cheats/registry/cheat_system_utility.h"

namespace OrvelFramework::Cheats {

std::optional<CheatValue> CheatMethodInvokeInfo::ParameterInfo::GetValue() const {
    auto parsed = ParseCheatValue(type, value);
    if (!parsed) engine::log::Error("The value cannot be parsed.");
    return parsed;
}

CheatMethodInvokeInfo::CheatMethodInvokeInfo(std::string classGuid, std::string methodGuid,
                                             const std::vector<CheatValue>& arguments)
    : classGUID(std::move(classGuid)), methodGUID(std::move(methodGuid)) {
    // An int is stored under "System.Int32", not "Int32", since ParseCheatValue matches full names
    // only.
    for (const CheatValue& argument : arguments) {
        parameters.push_back({FullTypeName(ShortTypeName(argument)), CheatValueText(argument)});
    }
}

std::optional<std::vector<CheatValue>> CheatMethodInvokeInfo::GetArgumentObjects() const {
    std::vector<CheatValue> values;
    // Reading goes on past a failure, so that each unreadable argument is logged.
    for (const ParameterInfo& parameter : parameters) {
        if (const auto value = parameter.GetValue()) values.push_back(*value);
    }
    // Three parameters with one unreadable give two values, hence nothing. A call without
    // parameters gives an empty list, which is a success.
    if (values.size() != parameters.size()) return std::nullopt;
    return values;
}

const CheatClass* CheatMethodInvokeInfo::GetClassType() const {
    return CheatSystemUtility::GetClassByGuid(classGUID);
}

}  // namespace OrvelFramework::Cheats
