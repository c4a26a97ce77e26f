#pragma once

#include "engine/core/fields.h"
#include "framework/cheats/registry/cheat_class.h"

namespace OrvelFramework::Cheats {

// One call of a cheat, in the form in which it travels.
struct CheatMethodInvokeInfo {
    struct ParameterInfo {
        std::optional<CheatValue> GetValue() const;  // Logs an error when it gives nothing.

        std::string type;  // The full name.
        std::string value;
        ENGINE_FIELDS(type, value)
    };

    CheatMethodInvokeInfo() = default;
    CheatMethodInvokeInfo(std::string classGuid, std::string methodGuid, const std::vector<CheatValue>& arguments);

    // Nothing unless every argument can be read.
    std::optional<std::vector<CheatValue>> GetArgumentObjects() const;
    const CheatClass* GetClassType() const;

    std::string classGUID;
    std::string methodGUID;
    std::vector<ParameterInfo> parameters;
    ENGINE_FIELDS(classGUID, methodGUID, parameters)
};

}  // namespace OrvelFramework::Cheats
