#pragma once

#include "framework/cheats/popup/cheats_ui_section.h"
#include "framework/cheats/popup/snapshots/snapshot_ui_element.h"
#include "framework/cheats/popup/warning_logic.h"

namespace Brasswick::OrvelFramework {

// Lists the snapshots, and takes, restores, compares and transfers them. Automatic snapshots rest while it shows.
class SnapshotCheatsUISection : public CheatsUISection {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Label> totalSnapshots;
    Ref<Button> snapshotNow;
    Ref<Button> reset;  // Returns to the present.

    // Settings and filters. A button's child "Icon" is its arrow.
    Ref<Button> unfoldSettings, unfoldFilters, sort;
    Ref<Node> settings;
    Ref<Node> checks;  // Inside the settings.
    Ref<InputField> autoSnapshotTime, maxSnapshotsNumber, filter;
    Ref<Toggle> timeToggle, eventToggle, demandToggle, onlineToggle, backupToggle, important;

    Ref<Node> snapshotsContent;
    Template snapshotTemplate;

    Ref<Node> ElementButtons;  // While something is selected.
    Ref<Button> load, upload, copyToClipboard, deleteButton;
    Ref<Node> UploadButtons;  // While nothing is.
    Ref<InputField> idToDownload;
    Ref<Button> download;

    Ref<WarningLogic> Warning;

private:
    using SnapShot = SnapshotUIElement::SnapShot;
    using Self = SnapshotCheatsUISection;

    std::vector<Ref<Toggle>> TypeToggles() const;
    bool PassesFilters(const SnapShot& snapshot) const;
    void AddAllSnapshots();  // Also clears the selection.
    void OnSnapshotCreated();
    void OnSnapshotSelected(SnapshotUIElement& row, bool selected);
    std::vector<SnapShot> Selection() const;
    void ShowButtonsForSelection();

    void UnfoldSettings();
    void UnfoldFilters();
    void OnChangeSort();
    void PointArrows();
    void OnAutoSnapshotTextChange(const std::string& newValue);
    void OnMaxSnapshotsTextChange(const std::string& newValue);

    void OnMakeSnapshot();
    void OnRestoreButtonClick();
    void OnRestoreOriginalButtonClick();
    void Restore(const std::string& file);
    void OnDeleteButtonClick();
    void OnCopyToClipboardButtonClick();

    void OnDownloadButtonClick();
    void OnUploadButtonClick();
    void OnUploadSuccess(int index, const std::string& file);
    void EndTransferOn(Event<>& outcome, const std::string& message);
    void EndTransfer(const std::string& message);

    std::vector<Ref<SnapshotUIElement>> selectedSnapshots;  // In the order of selecting.
    bool sortOrder = false;                                 // True for newest first.
};

}  // namespace Brasswick::OrvelFramework
