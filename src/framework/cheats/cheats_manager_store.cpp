// The snapshot store, its settings, and the ways in which snapshots enter it on the device.

#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/snapshots/snapshot_keys.h"
#include "framework/variables/save_manager.h"
#include "platform/device_facts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace OrvelFramework::Cheats {
namespace {

using platform::Files;
using platform::Prefs;

constexpr int kIdleSeconds = 30;  // How often the automatic snapshots look whether they have been switched on.

// The first read writes the zero, so the key exists from then on.
int StoredCount(const char* key) {
    if (!Prefs().HasKey(key)) Prefs().SetInt(key, 0);
    return Prefs().GetInt(key);
}

// `file` is the bare name, not the path in the drop folder, because the original is moved to the
// snapshots' folder under that same name.
SnapShot DescribeDroppedFile(const std::string& path) {
    const engine::DateTime created = Files().CreationTime(path).ToLocal();
    const std::string name = platform::FileName(path);
    return {.branch = CheatsManager::currentBranchId(),
            .timestamp = created.Ticks(),
            .file = name,
            .type = TypeSH::backup,
            .author = "manual backup",
            .name = name,
            .description = "backup " + created.ToString(),
            .important = true,
            .version = platform::Facts().appVersion,
            .os = "???"};
}

}  // namespace

// May be called repeatedly: an open store is kept, and a second routine is not started while one
// is running. A call after a restore brings back the periodic snapshots which that restore
// stopped.
void CheatsManager::OpenSnapshotStore() {
    if (!SHDB()) SHDB() = SnapShotDB::Open();
    if (!SaveSnapRoutine.IsRunning()) SaveSnapRoutine = StartRoutine(SaveSnapshot(TypeSH::time));
}

void CheatsManager::TellStoreIsClosed() {
    constexpr const char* kHint = "Usa ñRegisterDev y ñUnlockTool para acceder a las snapshots";
    platform::Dialogs().Toast(kHint);
    engine::log::Warning("{}", kHint);
}

void CheatsManager::SaveDB() {
    if (SHDB()) SHDB()->Save();
}

int CheatsManager::GetSnapshotsCount() {
    return SHDB() ? SHDB()->CountUnimportant() : 0;
}

// Returns a copy, so changes to the list do not reach the store. A closed store gives an empty
// list.
std::vector<SnapShot> CheatsManager::GetAllSnapShots() {
    return SHDB() ? SHDB()->snapShot : std::vector<SnapShot>();
}

// Opens the store on demand but, unlike OpenSnapshotStore, does not start the periodic snapshots.
std::vector<SnapShot> CheatsManager::GetAllSnapShotsEditor() {
    if (!SHDB()) SHDB() = SnapShotDB::Open();
    return GetAllSnapShots();
}

// False means that the store is closed or that the snapshot is the remembered present. True means
// that the request was passed to the store, not that a record was found.
bool CheatsManager::RemoveSnapshot(const SnapShot& snapshot) {
    if (!SHDB()) {
        engine::log::Warning("Snapshot database not initialized");
        return false;
    }
    // It is the only way back from a restore, and it goes by itself once it is taken.
    if (snapshot.file == Prefs().GetString(snapshot_keys::kPresent)) {
        engine::log::Warning("The snapshot {} is the present, kept until it is restored", snapshot.name);
        return false;
    }
    SHDB()->RemoveSnapshot(snapshot);
    return true;
}

int CheatsManager::MaxSnapShots() {
    return Prefs().GetInt(snapshot_keys::kMaximum, MaxDefault);
}

void CheatsManager::SetMaxSnapShots(int count) {
    Prefs().SetInt(snapshot_keys::kMaximum, count);
}

// A negative stored value is read as 0, which SaveSnapshot takes as switched off.
int CheatsManager::TimeToSnapshot() {
    return std::max(0, Prefs().GetInt(snapshot_keys::kPeriod, timeToSnapshotDefault));
}

// Zero is accepted and turns the periodic snapshots off; a negative value leaves the old setting
// in place.
void CheatsManager::SetTimeToSnapshot(int seconds) {
    if (seconds < 0) return engine::log::Warning("The time between snapshots cannot be negative");
    Prefs().SetInt(snapshot_keys::kPeriod, seconds);
}

int CheatsManager::lastSnapshotID() {
    return Prefs().GetInt(snapshot_keys::kLastNumber);
}

int CheatsManager::currentBranchId() {
    return StoredCount(snapshot_keys::kCurrentBranch);
}

int CheatsManager::lastBranchId() {
    return StoredCount(snapshot_keys::kLastBranch);
}

// Null when the store is closed. The pointer leads into the store, so do not hold it across later
// additions or removals.
SnapShot* CheatsManager::MakeSnapshot(TypeSH type) {
    return SHDB() ? &TakeSnapshot(type, {}) : nullptr;
}

// The store must be open: MakeSnapshot and RestoreSnapshot check that before they get here. The
// event is raised before the backup is made, so listeners have run by the time the save is read.
SnapShot& CheatsManager::TakeSnapshot(TypeSH type, const std::string& spared) {
    OnSnapshotCreated().Raise();
    engine::log::Info("Snapshot {}", NameOf(type));
    // Until a variable has been written there is no save, and an empty text could not be restored.
    const std::string save = Brasswick::OrvelFramework::SaveManager::MakeBackup();
    return SHDB()->AddSnapshot(save.empty() ? "[]" : save, type, spared);
}

Routine CheatsManager::SaveSnapshot(TypeSH type) {
    while (true) {
        // Read anew on each turn, so a change takes effect after the current wait: going from 600
        // to 60 seconds first lets the 600 run out. With a period of 0, the setting is looked at
        // again every 30 seconds.
        const int period = TimeToSnapshot();
        // A disabled timer skips the snapshot but keeps the rhythm, so switching it back on needs
        // no restart of the routine.
        if (period > 0 && !disableSnapShotsTimer()) engine::Guarded(this, [type] { MakeSnapshot(type); });
        co_await Seconds(period > 0 ? period : kIdleSeconds);
    }
}

// Takes in each file of the drop folder and clears it from there, so that a later call does not
// add it twice. While the store is closed, the files stay where they are.
void CheatsManager::AnalizePublicSnapshotsFolder() {
    if (!SHDB()) return;
    for (const std::string& dropped : Files().ListFiles(Files().DataPath(SnapShotDB::kDropFolder))) {
        // The text and the creation time are read while the file is still in the drop folder;
        // after the move or the deletion below, this path leads nowhere.
        SHDB()->AddExternalSnapshot(Files().Read(dropped), DescribeDroppedFile(dropped));
        // The original is kept beside the snapshots unless its name is taken; the store has its text either way.
        const std::string kept = platform::JoinPath(Files().DataPath(SnapShotDB::kFolder), platform::FileName(dropped));
        Files().Exists(kept) ? Files().Delete(dropped) : Files().Move(dropped, kept);
    }
}

}  // namespace OrvelFramework::Cheats
