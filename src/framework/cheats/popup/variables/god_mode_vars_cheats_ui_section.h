#pragma once

#include "framework/cheats/popup/browser_section.h"

namespace Brasswick::OrvelFramework {

class VariableBase;

// Edits the framework's variables, by collection. Save and Cancel cover the open collection, or else all of them.
class GodModeVarsCheatsUISection : public BrowserSection {
public:
    void OnCreate() override;

    Template variableTemplate;
    Ref<Node> FootButtons;
    Ref<Button> cancel;
    Ref<Button> save;

private:
    void AddGroups() override;
    void AddRows() override;
    void AddMatches(const std::string& filter) override;
    void OnGroupChanged() override;
    void AddRow(const VariableBase& variable);
    void OnSaveButtonClick();
    void OnCancelButtonClick();
};

}  // namespace Brasswick::OrvelFramework
