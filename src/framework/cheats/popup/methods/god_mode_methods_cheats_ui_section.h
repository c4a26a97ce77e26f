#pragma once

#include "framework/cheats/popup/browser_section.h"
#include "framework/cheats/registry/cheat_method_info.h"

namespace Brasswick::OrvelFramework {

// Lists the cheats by class. The filter matches the names of classes and of methods, whatever their case.
class GodModeMethodsCheatsUISection : public BrowserSection {
public:
    void OnCreate() override;

    Template methodTemplate;

private:
    using CheatMethodInfo = ::OrvelFramework::Cheats::CheatMethodInfo;

    void AddGroups() override { AddAllClasses(""); }
    void AddRows() override { AddMethods(""); }
    void AddMatches(const std::string& filter) override;
    void AddAllClasses(const std::string& filter);
    void AddMethods(const std::string& filter);

    std::vector<CheatMethodInfo> methods;
    std::vector<std::string> Class;
};

}  // namespace Brasswick::OrvelFramework
