/*
 * Browses the saved variables by collection or by filter, and saves or discards the edits made in
 * their rows. The rows put their edits into PendingEdits, whose onChanged event comes back to
 * OnGroupChanged and shows or hides the foot buttons. OpenGroup() is the scope throughout: with no
 * group open, the buttons, Save and Cancel concern the edits of all collections.
 */
#include "framework/cheats/popup/variables/god_mode_vars_cheats_ui_section.h"

#include "engine/core/strings.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "framework/cheats/popup/variables/pending_edits.h"
#include "framework/cheats/popup/variables/variable_ui_element.h"
#include "framework/variables/save_manager.h"

namespace Brasswick::OrvelFramework {

void GodModeVarsCheatsUISection::OnCreate() {
    BrowserSection::OnCreate();
    SaveManager::Initialize();
    PendingEdits::OfThisRun().onChanged.Subscribe(*this, &GodModeVarsCheatsUISection::OnGroupChanged);
    save->onClick.Subscribe(*this, &GodModeVarsCheatsUISection::OnSaveButtonClick);
    cancel->onClick.Subscribe(*this, &GodModeVarsCheatsUISection::OnCancelButtonClick);
}

void GodModeVarsCheatsUISection::OnGroupChanged() {
    FootButtons->SetActive(PendingEdits::OfThisRun().Any(OpenGroup()));
}

// The first collection gets no button; only the filter finds its variables.
void GodModeVarsCheatsUISection::AddGroups() {
    const std::vector<Collection>& collections = SaveManager::SaveScritableFile().Collections.Collections;
    for (std::size_t index = 1; index < collections.size(); ++index) {
        const std::string& collection = collections[index].NameCollection();
        // The badge marks a collection that holds pending edits.
        AddGroupButton(collection).FindDescendant("Badge")->SetActive(PendingEdits::OfThisRun().Any(collection));
    }
}

void GodModeVarsCheatsUISection::AddRows() {
    // Needs an open group, as OpenGroup() is dereferenced unchecked.
    const Collection* collection = SaveManager::SaveScritableFile().Collections.GetCollection(*OpenGroup());
    for (const VariableBase* variable : collection->GetListVariables()) AddRow(*variable);
}

void GodModeVarsCheatsUISection::AddMatches(const std::string& filter) {
    // With the group "Player" open, the filter "gold" is looked up as "Player:gold". With none
    // open it is looked up as typed.
    auto paths = SaveManager::GetPersistentVariableMatchWith(OpenGroup() ? *OpenGroup() + ":" + filter : filter, false);
    // The minimum matters: a bare resize to kMostMatches would pad a shorter list with empty
    // paths.
    paths.resize(std::min(paths.size(), kMostMatches));
    for (const std::string& path : paths) {
        if (const VariableBase* variable = SaveManager::GetPersistentVariableBase(path)) AddRow(*variable);
    }
}

// With no group open the row is told to show the full path, since matches can come from different
// collections. The pending edit is handed over too, so a row that is built anew still shows what
// was typed.
void GodModeVarsCheatsUISection::AddRow(const VariableBase& variable) {
    variableTemplate.Instantiate<VariableUIElement>(*list->content)
        ->Initialize(variable, !OpenGroup(), PendingEdits::OfThisRun().Find(variable.IdVariable()));
}

void GodModeVarsCheatsUISection::OnSaveButtonClick() {
    // A save can be partial: the edits that fit are written and forgotten, and the refused ones
    // stay pending to be corrected.
    const std::vector<std::string> refused = PendingEdits::OfThisRun().Save(OpenGroup());
    if (refused.empty()) {
        // Clears a complaint left by an earlier attempt.
        NotifyResult("");
        return OnReturnButtonClick();
    }
    const std::string complaint = "Invalid value for " + engine::Join(refused, ", ");
    engine::log::Warning("{}", complaint);
    NotifyResult(complaint);
    // Applies the current filter again, because the edits that were accepted are no longer
    // pending. The section stays open here, unlike after a full save.
    OnChangeFilter(filterText->Text());
}

void GodModeVarsCheatsUISection::OnCancelButtonClick() {
    PendingEdits::OfThisRun().Discard(OpenGroup());
    NotifyResult("");
    OnReturnButtonClick();
}

}  // namespace Brasswick::OrvelFramework
