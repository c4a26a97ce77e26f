/*
 * Lists CheatsManager's snapshots, filtered and sorted, and acts on the selected ones. Changes of
 * filter or sort order, a snapshot taken here and a deletion all lead to AddAllSnapshots, which
 * rebuilds the rows and drops the selection. The number of selected records then decides which
 * buttons show, and the handlers fetch those records anew through Selection. OnEnable sets the
 * flag that holds back the snapshot timer and OnDisable clears it, so the two have to stay paired.
 */
#include "framework/cheats/popup/snapshots/snapshot_cheats_ui_section.h"

#include "engine/core/json.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/widgets/input_field.h"
#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/popup/folding_row.h"
#include "framework/cheats/snapshots/snap_comparison.h"
#include "framework/cheats/snapshots/snapshot_keys.h"
#include "framework/variables/save_manager.h"
#include "platform/clipboard.h"
#include "platform/preferences.h"

namespace Brasswick::OrvelFramework {
namespace {

using namespace ::OrvelFramework::Cheats;
using platform::Prefs;

void PointArrow(Button& button, bool up) {
    // A negative vertical scale flips the icon, so one picture serves both directions.
    button.GetNode().FindDescendant("Icon")->SetScale({1, up ? 1 : -1});
}

std::optional<int> ParseCount(const std::string& text) {
    const std::optional<int> count = engine::ParseInt(text);
    // Zero is accepted. A negative number such as -5 ends in the warning, just as text that is no
    // number does.
    if (count && *count >= 0) return count;
    engine::log::Warning("\"{}\" is not a count; the setting keeps its value", text);
    return std::nullopt;
}

std::optional<SavedValues> StateOf(const std::optional<std::string>& save) {
    // A missing save and one that does not parse both give nothing, so callers have one result to
    // check.
    return save ? SavedValues::Parse(*save) : std::nullopt;
}

}  // namespace

void SnapshotCheatsUISection::OnCreate() {
    CheatsUISection::OnCreate();
    snapshotNow->onClick.Subscribe(*this, &Self::OnMakeSnapshot);
    reset->onClick.Subscribe(*this, &Self::OnRestoreOriginalButtonClick);
    load->onClick.Subscribe(*this, &Self::OnRestoreButtonClick);
    deleteButton->onClick.Subscribe(*this, &Self::OnDeleteButtonClick);
    copyToClipboard->onClick.Subscribe(*this, &Self::OnCopyToClipboardButtonClick);
    upload->onClick.Subscribe(*this, &Self::OnUploadButtonClick);
    download->onClick.Subscribe(*this, &Self::OnDownloadButtonClick);

    unfoldSettings->onClick.Subscribe(*this, &Self::UnfoldSettings);
    unfoldFilters->onClick.Subscribe(*this, &Self::UnfoldFilters);
    sort->onClick.Subscribe(*this, &Self::OnChangeSort);
    autoSnapshotTime->onValueChanged.Subscribe(*this, &Self::OnAutoSnapshotTextChange);
    maxSnapshotsNumber->onValueChanged.Subscribe(*this, &Self::OnMaxSnapshotsTextChange);
    filter->onValueChanged.Subscribe(*this, &Self::AddAllSnapshots);
    important->onValueChanged.Subscribe(*this, &Self::AddAllSnapshots);
    for (const Ref<Toggle> toggle : TypeToggles()) toggle->onValueChanged.Subscribe(*this, &Self::AddAllSnapshots);
}

void SnapshotCheatsUISection::OnEnable() {
    CheatsManager::disableSnapShotsTimer() = true;
    CheatsManager::OnSnapshotCreated().Subscribe(*this, &Self::OnSnapshotCreated);
    engine::Guarded(this, [] { CheatsManager::OfRoot().AnalizePublicSnapshotsFolder(); });
    // Set without notifying, since the change handlers would only write the same values back to
    // CheatsManager.
    autoSnapshotTime->SetTextWithoutNotify(std::to_string(CheatsManager::TimeToSnapshot()));
    maxSnapshotsNumber->SetTextWithoutNotify(std::to_string(CheatsManager::MaxSnapShots()));
    reset->GetNode().SetActive(Prefs().HasKey(snapshot_keys::kPresent));
    PointArrows();
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnDisable() {
    CheatsManager::OnSnapshotCreated().Unsubscribe(*this);
    CheatsManager::disableSnapShotsTimer() = false;
}

// In the order of TypeSH.
std::vector<Ref<Toggle>> SnapshotCheatsUISection::TypeToggles() const {
    return {timeToggle, eventToggle, demandToggle, onlineToggle, backupToggle};
}

bool SnapshotCheatsUISection::PassesFilters(const SnapShot& snapshot) const {
    const std::vector<Ref<Toggle>> types = TypeToggles();
    const auto type = static_cast<std::size_t>(snapshot.type);
    // The type serves as an index into the toggles, so a value past the end is turned away before
    // the lookup; a negative one becomes huge in the cast and fails too. With the important toggle
    // off, important and other snapshots both pass.
    return type < types.size() && types[type]->IsOn() && (snapshot.important || !important->IsOn()) &&
           engine::Contains(snapshot.name, filter->Text());
}

void SnapshotCheatsUISection::AddAllSnapshots() {
    auto shown =
        engine::Filter(CheatsManager::GetAllSnapShots(), [this](const SnapShot& s) { return PassesFilters(s); });
    // Newest first is made by reversing, which relies on the snapshots arriving oldest first.
    if (sortOrder) std::ranges::reverse(shown);

    snapshotsContent->DestroyChildren();
    for (const SnapShot& snapshot : shown) {
        SnapshotUIElement& row = *snapshotTemplate.Instantiate<SnapshotUIElement>(*snapshotsContent);
        row.Initialize(snapshot);
        // Each handler carries its own row, because the toggle reports only its new state.
        row.selected->onValueChanged.Subscribe(*this, [this, &row](bool on) { OnSnapshotSelected(row, on); });
    }
    // The selection refers to the rows just destroyed, so it is emptied before the buttons are
    // worked out from it.
    selectedSnapshots.clear();
    ShowButtonsForSelection();
    OnSnapshotCreated();
}

void SnapshotCheatsUISection::OnSnapshotCreated() {
    // The number comes from CheatsManager and not from the rows, so it does not follow the
    // filters.
    totalSnapshots->SetText(fmt::format("Snapshots: {}", CheatsManager::GetSnapshotsCount()));
}

void SnapshotCheatsUISection::OnSnapshotSelected(SnapshotUIElement& row, bool selected) {
    // Removing the row first prevents a double entry, and a row selected again goes to the end of
    // the order.
    std::erase(selectedSnapshots, Ref(row));
    if (selected) selectedSnapshots.emplace_back(row);
    ShowButtonsForSelection();
}

std::vector<SnapShot> SnapshotCheatsUISection::Selection() const {
    std::vector<SnapShot> records;
    for (const Ref<SnapshotUIElement> row : selectedSnapshots) {
        // Rows that are gone or hold no record are skipped, so the result can be shorter than the
        // list of selected rows.
        if (row && row->Record()) records.push_back(*row->Record());
    }
    return records;
}

// Counts usable records, not rows. One record allows loading, comparing and, unless it is on the
// server already, uploading. Two allow only the comparison of these three, and three or more allow
// none of them.
void SnapshotCheatsUISection::ShowButtonsForSelection() {
    const std::vector<SnapShot> selection = Selection();
    const bool single = selection.size() == 1;
    UploadButtons->SetActive(selection.empty());
    ElementButtons->SetActive(!selection.empty());
    load->GetNode().SetActive(single);
    // The test for a single record comes first, since front() needs a selection that is not empty.
    upload->GetNode().SetActive(single && !selection.front().IsOnServer());
    copyToClipboard->GetNode().SetActive(selection.size() <= 2);
}

void SnapshotCheatsUISection::UnfoldSettings() {
    settings->SetActive(!settings->IsActive());
    // The filters lie inside the settings and would otherwise still count as unfolded, and
    // reappear when the settings are opened again.
    if (!settings->IsActive()) checks->SetActive(false);
    PointArrows();
    // Scrolls only after unfolding, when the panel may reach beyond the visible part of the list.
    if (settings->IsActive()) ScrollIntoView(*settings);
}

void SnapshotCheatsUISection::UnfoldFilters() {
    checks->SetActive(!checks->IsActive());
    PointArrows();
}

void SnapshotCheatsUISection::OnChangeSort() {
    sortOrder = !sortOrder;
    PointArrows();
    AddAllSnapshots();
}

void SnapshotCheatsUISection::PointArrows() {
    PointArrow(*sort, sortOrder);
    PointArrow(*unfoldFilters, checks->IsActive());
    PointArrow(*unfoldSettings, settings->IsActive());
}

void SnapshotCheatsUISection::OnAutoSnapshotTextChange(const std::string& newValue) {
    if (const auto seconds = ParseCount(newValue)) CheatsManager::SetTimeToSnapshot(*seconds);
}

void SnapshotCheatsUISection::OnMaxSnapshotsTextChange(const std::string& newValue) {
    if (const auto count = ParseCount(newValue)) CheatsManager::SetMaxSnapShots(*count);
}

void SnapshotCheatsUISection::OnMakeSnapshot() {
    CheatsManager::MakeSnapshot(TypeSH::demand);
    // The handler of the creation event refreshes only the total, so the rows are rebuilt here.
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnRestoreButtonClick() {
    const std::vector<SnapShot> selection = Selection();
    // Checked here as well as by the button's visibility, because front() below needs a record.
    if (selection.size() != 1) return engine::log::Warning("Select one snapshot to restore");
    Restore(selection.front().file);
}

void SnapshotCheatsUISection::OnRestoreOriginalButtonClick() {
    // The key holds the file to go back to, so the return takes the same path as restoring a
    // selected snapshot.
    Restore(Prefs().GetString(snapshot_keys::kPresent));
}

void SnapshotCheatsUISection::Restore(const std::string& file) {
    if (!CheatsManager::OfRoot().RestoreSnapshot(file)) Warning->Tell("The snapshot is missing or holds no save");
}

void SnapshotCheatsUISection::OnDeleteButtonClick() {
    bool kept = false;
    // The removal stands to the left of the "or", so it runs for every selected snapshot. With the
    // operands swapped, the first one kept would stop the removal of those after it.
    for (const SnapShot& snapshot : Selection()) kept = !CheatsManager::RemoveSnapshot(snapshot) || kept;
    AddAllSnapshots();
    if (kept) Warning->Tell("Present stays until you go back to it");
}

// One snapshot is compared with the current save, two with each other.
void SnapshotCheatsUISection::OnCopyToClipboardButtonClick() {
    const std::vector<SnapShot> selection = Selection();
    if (selection.empty()) return engine::log::Warning("Select a snapshot to compare");
    // The snapshot selected first becomes the first side of the comparison, because the selection
    // keeps the order of selecting.
    const auto first = StateOf(selection[0].GetJSON());
    const auto second = StateOf(selection.size() > 1 ? selection[1].GetJSON() : SaveManager::MakeBackup());
    // Returns before the clipboard is touched, so a failed comparison leaves its contents in
    // place.
    if (!first || !second) return Warning->Tell("The snapshot is missing or holds no save");
    platform::Clipboard().SetText(engine::ToJsonText(CompareStates(first->values, second->values)));
    Warning->Tell("Copied to clipboard");
}

}  // namespace Brasswick::OrvelFramework
