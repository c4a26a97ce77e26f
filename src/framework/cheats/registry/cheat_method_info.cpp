/*
 * Describes one cheat method together with its class, either from registry entries at hand or from
 * a pair of GUIDs. Both constructors end in Initialize, which fills in every field it sets from
 * the two entries and the caller's flag.
 */
#include "framework/cheats/registry/cheat_method_info.h"

#include <stdexcept>

#include "framework/cheats/registry/cheat_system_utility.h"

namespace OrvelFramework::Cheats {

CheatMethodInfo::CheatMethodInfo(const CheatClass& cheatClass, const CheatMethod& method, bool internal) {
    Initialize(cheatClass, method, internal);
}

// The class is found first, because the method is looked for only within it. If either GUID is
// unknown the constructor throws, so no half-filled object results.
CheatMethodInfo::CheatMethodInfo(const std::string& classGuid, const std::string& methodGuid, bool internal) {
    const CheatClass* owner = CheatSystemUtility::GetClassByGuid(classGuid);
    if (!owner) throw std::invalid_argument("There's no Cheat Class with the GUID " + classGuid);
    const CheatMethod* method = CheatSystemUtility::GetMethodInfoByGuid(*owner, methodGuid);
    if (!method) {
        throw std::invalid_argument("There's no Cheat Method in the class " + owner->name + " with the GUID " +
                                    methodGuid);
    }
    Initialize(*owner, *method, internal);
}

void CheatMethodInfo::Initialize(const CheatClass& cheatClass, const CheatMethod& method, bool internal) {
    classGUID = cheatClass.attribute.guid;
    className = cheatClass.name;
    classDescription = cheatClass.attribute.description;
    methodGUID = method.attribute.guid;
    methodName = method.name;
    methodDescription = method.attribute.description;
    // Taken from the caller, not from the method attribute's own isInternal.
    isInternal = internal;
    // Appends in the method's own order, so the list is expected to be empty, as it is when a
    // constructor calls this.
    for (const CheatParameter& parameter : method.parameters) {
        // A missing default is stored as an empty text; hasDefaultValue tells it from a default
        // that really is empty.
        parameters.push_back({.internalType = FullTypeName(parameter.type),
                              .type = parameter.type,
                              .name = parameter.name,
                              .hasDefaultValue = parameter.defaultValue.has_value(),
                              .defaultValue = parameter.defaultValue.value_or("")});
    }
}

}  // namespace OrvelFramework::Cheats
