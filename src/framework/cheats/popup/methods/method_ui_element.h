#pragma once

#include "framework/cheats/popup/folding_row.h"
#include "framework/cheats/popup/methods/parameter_ui_element.h"
#include "framework/cheats/registry/cheat_method_info.h"

// The row of one cheat. It unfolds into the cheat's parameters and the button that invokes it.
class MethodUIElement : public FoldingRow {
public:
    void Initialize(const OrvelFramework::Cheats::CheatMethodInfo& method);
    void OpenOption() override;
    void OnSave();
    void OnCancel();

    void OnCreate() override;

    Ref<Label> title;
    Ref<Label> description;
    Template parameterTemplate;
    Ref<Button> Apply;
    Ref<Node> MethodsContainer;  // The parameters go before its last child.
    Event<const std::string&> onResult;

private:
    OrvelFramework::Cheats::CheatMethodInfo cheat;
    std::vector<Ref<ParameterUIElement>> Parameters;
};
