// The snapshot section's uploads and downloads.

#include "engine/core/strings.h"
#include "engine/widgets/input_field.h"
#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/popup/snapshots/snapshot_cheats_ui_section.h"

namespace Brasswick::OrvelFramework {

using ::OrvelFramework::Cheats::CheatsManager;

// The checks run from cheapest to last: the text must be a whole number, the database must exist,
// and no known snapshot may already have that server id. Each of them returns before a request is
// made or an event is subscribed to, so a refused click leaves nothing to undo.
void SnapshotCheatsUISection::OnDownloadButtonClick() {
    const std::string typed = idToDownload->Text();
    const std::optional<int> id = engine::ParseInt(typed);
    if (!id) return engine::log::Warning("\"{}\" is not the id of a snapshot", typed);
    if (!CheatsManager::SHDB()) return engine::log::Warning("Snapshot database not initialized");
    if (const SnapShot* known = CheatsManager::SHDB()->ExistServerSnapshot(*id)) {
        return Warning->Tell("The snapshot " + typed + " already exist with the name " + known->name, "Ok");
    }

    constexpr const char* kFailed = "Failed to download snapshot";
    if (!CheatsManager::DownloadSnapshot(typed)) return EndTransfer(kFailed);
    // The empty option hides the button, so this message stays until EndTransfer replaces it with
    // the outcome.
    Warning->Tell("Downloading...", "");
    EndTransferOn(CheatsManager::OnDownloadSetSuccess(), "The snapshot was downloaded successfully");
    EndTransferOn(CheatsManager::OnDownloadSetFail(), kFailed);
}

void SnapshotCheatsUISection::OnUploadButtonClick() {
    const std::vector<SnapShot> selection = Selection();
    // An empty selection and one of several rows are both refused, which is what makes front()
    // valid below.
    if (selection.size() != 1) return engine::log::Warning("Select one snapshot to upload");
    const SnapShot& snapshot = selection.front();

    constexpr const char* kFailed = "Failed to upload snapshot";
    if (!CheatsManager::SHDB()->CheckSnapshotFile(snapshot) || !CheatsManager::UploadSnapshot(snapshot)) {
        return EndTransfer(kFailed);
    }
    Warning->Tell("Uploading...", "");
    // The file name is copied into the callback because `selection` is local and is gone by the
    // time the server answers. This event carries the new id, so it cannot go through
    // EndTransferOn, which takes events without arguments.
    CheatsManager::OnUploadSetSuccess().Subscribe(*this,
                                                  [this, file = snapshot.file](int id) { OnUploadSuccess(id, file); });
    EndTransferOn(CheatsManager::OnUploadSetFail(), kFailed);
    // An upload may also be answered by the update events, so four outcomes are awaited and
    // whichever comes first ends the transfer.
    EndTransferOn(CheatsManager::OnUpdateSetSuccess(), "The snapshot was updated successfully");
    EndTransferOn(CheatsManager::OnUpdateSetFail(), "Failed to update snapshot");
}

// Looks the record up again by its file, as it may have left the store during the upload. In that
// case nothing is written, but the message still gives the server id.
void SnapshotCheatsUISection::OnUploadSuccess(int index, const std::string& file) {
    if (SnapShot* record = CheatsManager::SHDB()->Find(file)) {
        record->idServer = index;
        record->important = true;
        engine::Guarded(this, &CheatsManager::SaveDB);
    }
    EndTransfer(fmt::format("The snapshot was uploaded successfully\nSnapshot server ID: {}", index));
}

// The message is captured by value, since a string made from a literal at the call dies when this
// method returns.
void SnapshotCheatsUISection::EndTransferOn(Event<>& outcome, const std::string& message) {
    outcome.Subscribe(*this, [this, message] { EndTransfer(message); });
}

// Every path of a started transfer ends here. All six outcomes are unsubscribed, not just the one
// that was raised; otherwise the leftovers would answer for the next transfer, with this one's
// message.
void SnapshotCheatsUISection::EndTransfer(const std::string& message) {
    CheatsManager::OnUploadSetSuccess().Unsubscribe(*this);
    for (Event<>* outcome :
         {&CheatsManager::OnUploadSetFail(), &CheatsManager::OnUpdateSetSuccess(), &CheatsManager::OnUpdateSetFail(),
          &CheatsManager::OnDownloadSetSuccess(), &CheatsManager::OnDownloadSetFail()}) {
        outcome->Unsubscribe(*this);
    }
    AddAllSnapshots();
    Warning->Tell(message);
}

}  // namespace Brasswick::OrvelFramework
