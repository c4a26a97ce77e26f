#pragma once

#include "engine/core/fields.h"
#include "framework/cheats/registry/cheat_class.h"

namespace OrvelFramework::Cheats {

// Describes one cheat, for the browser and for exported listings.
struct CheatMethodInfo {
    struct ParameterInfo {
        std::string internalType;  // "System.Int32"
        std::string type;          // "Int32"
        std::string name;
        bool hasDefaultValue = false;
        std::string defaultValue;
        ENGINE_FIELDS(internalType, type, name, hasDefaultValue, defaultValue)
    };

    CheatMethodInfo() = default;
    CheatMethodInfo(const CheatClass& cheatClass, const CheatMethod& method, bool internal);
    // Throws std::invalid_argument when the registry has no such class or method.
    CheatMethodInfo(const std::string& classGuid, const std::string& methodGuid, bool internal);

    std::string classGUID;
    std::string className;
    std::string classDescription;
    std::string methodGUID;
    std::string methodName;
    std::string methodDescription;
    bool isInternal = false;
    std::vector<ParameterInfo> parameters;
    ENGINE_FIELDS(classGUID, className, classDescription, methodGUID, methodName, methodDescription, isInternal,
                  parameters)

private:
    void Initialize(const CheatClass& cheatClass, const CheatMethod& method, bool internal);
};

}  // namespace OrvelFramework::Cheats
