/*
 * Fills the browser list from the cheat methods that CheatMethodInvoker reports, which are read
 * once in OnCreate. Their class names become the group buttons, and the methods become rows whose
 * results go to the section's result event.
 */
#include "framework/cheats/popup/methods/god_mode_methods_cheats_ui_section.h"

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/widgets/scroll_view.h"
#include "framework/cheats/popup/methods/method_ui_element.h"
#include "framework/cheats/registry/cheat_method_invoker.h"

namespace Brasswick::OrvelFramework {
namespace {

bool Matches(const std::string& name, const std::string& filter) {
    return engine::Contains(engine::ToLower(name), engine::ToLower(filter));
}

}  // namespace

void GodModeMethodsCheatsUISection::OnCreate() {
    BrowserSection::OnCreate();
    methods = ::OrvelFramework::Cheats::CheatMethodInvoker::GetAllCheatMethods();
    // A class with several methods is kept once, so it gets a single button.
    for (const CheatMethodInfo& method : methods) engine::AddUnique(Class, method.className);
}

void GodModeMethodsCheatsUISection::AddMatches(const std::string& filter) {
    // Classes are searched only while no group is open. Inside a group, the filter looks at the
    // methods of that class alone.
    if (!OpenGroup()) AddAllClasses(filter);
    AddMethods(filter);
}

void GodModeMethodsCheatsUISection::AddAllClasses(const std::string& filter) {
    for (const std::string& className : Class) {
        if (Matches(className, filter)) AddGroupButton(className);
    }
}

void GodModeMethodsCheatsUISection::AddMethods(const std::string& filter) {
    for (const CheatMethodInfo& method : methods) {
        // The class is compared exactly and only while a group is open; the method name has to
        // match in either case.
        if ((OpenGroup() && method.className != *OpenGroup()) || !Matches(method.methodName, filter)) continue;
        const auto row = methodTemplate.Instantiate<MethodUIElement>(*list->content);
        row->Initialize(method);
        row->onResult.Subscribe(*this, &GodModeMethodsCheatsUISection::NotifyResult);
    }
}

}  // namespace Brasswick::OrvelFramework
