// Going back to a snapshot, and returning from it.

#include "engine/scene/scenes.h"
#include "foundation/utils/utils.h"
#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/snapshots/snapshot_keys.h"
#include "framework/navigation/popup_navigation_controller.h"
#include "framework/orvel.h"
#include "framework/time/base_clock.h"
#include "framework/time/n_time_manager.h"
#include "framework/variables/save_manager.h"
#include "platform/preferences.h"
#include "services/transitions/transition_scene_manager.h"

namespace OrvelFramework::Cheats {
namespace {

using Brasswick::OrvelFramework::SaveManager;
using Brasswick::TimeManager::NTimeManager;
using platform::Prefs;

// Leaves a pair of times in the preferences, the snapshot's moment and the moment of restoring it,
// along with the file that was restored. MoveClockToPresent must delete whatever is written here.
void MoveClockTo(const SnapShot& snapshot) {
    Prefs().SetString(NTimeManager::kSnapShotTimeKey, snapshot.Timestamp().ToString());
    Prefs().SetString(NTimeManager::kSnapShotRealTimeKey, Brasswick::TimeManager::BaseClock::Now().ToString());
    Prefs().SetString(snapshot_keys::kRestored, snapshot.file);
}

// Also forgets which snapshot is the present. From then on RemoveSnapshot no longer refuses that
// file, and the next restore records a new present.
void MoveClockToPresent() {
    Prefs().DeleteKey(NTimeManager::kSnapShotTimeKey);
    Prefs().DeleteKey(NTimeManager::kSnapShotRealTimeKey);
    Prefs().DeleteKey(snapshot_keys::kRestored);
    Prefs().DeleteKey(snapshot_keys::kPresent);
}

// A point that already has a future gets a second one.
void ContinueFrom(const SnapShot& snapshot) {
    engine::log::Info("Restore to {}", snapshot.nextFile);
    // With a last branch of 2, going back to a point on branch 0 that has a successor starts
    // branch 3, stored as both last and current. A point without a successor carries on along
    // branch 0, and the last branch stays 2.
    int branch = snapshot.branch;
    if (!snapshot.nextFile.empty()) {
        branch = Utils::SaturatingAdd(CheatsManager::lastBranchId(), 1);
        Prefs().SetInt(snapshot_keys::kLastBranch, branch);
    }
    Prefs().SetInt(snapshot_keys::kCurrentBranch, branch);
}

// A transition that is under way would lose its scenes, and never end.
Routine LoadFirstScene() {
    while (TransitionSceneManager::Instance()->isTransitioning) co_await NextFrame();
    engine::scenes::Load(0);
}

}  // namespace

bool CheatsManager::RestoreSnapshot(const std::string& file) {
    if (!SHDB()) {
        engine::log::Warning("Snapshot database not initialized");
        return false;
    }
    const SnapShot* snapshot = SHDB()->Find(file);
    if (!snapshot) engine::log::Warning("There is no snapshot {}", file);
    return snapshot && RestoreSnapshot(*snapshot);
}

// The snapshot is taken by value because RememberPresent adds a record to the store, which could
// invalidate a reference to one inside it. True means that the save was applied; the scene is
// loaded later, by a routine.
bool CheatsManager::RestoreSnapshot(SnapShot snapshot) {
    if (!SHDB()) {
        TellStoreIsClosed();
        return false;
    }
    // Checked before anything is changed, so an unknown file or a text that is no save leaves the
    // clock, the branches and the present as they were.
    const auto save = SHDB()->Find(snapshot.file) ? snapshot.GetJSON() : std::nullopt;
    if (!save || !SaveManager::IsSave(*save)) {
        engine::log::Warning("The file of the snapshot {} is missing or holds no save", snapshot.name);
        return false;
    }

    engine::log::Info("{}", snapshot.Timestamp().ToString());
    // Only the first of several restores in a row records the present. Going to A and then to B
    // still leads back to the state before A.
    if (!Prefs().HasKey(snapshot_keys::kPresent)) RememberPresent(snapshot.file);
    // Stops the periodic snapshots; OpenSnapshotStore starts them again when it finds the routine
    // not running.
    SaveSnapRoutine.Stop();
    const bool returning = Prefs().GetString(snapshot_keys::kPresent) == snapshot.file;
    returning ? MoveClockToPresent() : MoveClockTo(snapshot);
    ContinueFrom(*SHDB()->Find(snapshot.file));  // Read anew: the present may just have become its successor.
    const bool applied = ApplySnap(*save);
    // The present is dropped only once its save has been applied. RemoveSnapshot accepts it here
    // because MoveClockToPresent has already deleted the key that protects it.
    if (applied && returning) RemoveSnapshot(snapshot);
    return applied;
}

// `spared` is the file about to be restored, handed on to the store because the caller still looks
// it up after this addition. Pending changes are serialized first, so that the backup holds them.
void CheatsManager::RememberPresent(const std::string& spared) {
    if (Brasswick::OrvelFramework::SaveController::dirty()) SaveManager::Serialize();
    SnapShot& present = TakeSnapshot(TypeSH::trigger, spared);
    present.name = "Present";
    // The new name was set on the store's own record, through the reference, so the store has to
    // be saved after it.
    SaveDB();
    Prefs().SetString(snapshot_keys::kPresent, present.file);
}

// A text that cannot be restored leaves the scene alone. Downloads are applied through here too,
// without RestoreSnapshot's changes to the clock and the branches.
bool CheatsManager::ApplySnap(std::string_view text) {
    if (!SaveManager::RestoreBackup(text)) return false;
    ReloadScene();
    return true;
}

void CheatsManager::ReloadScene() {
    // The framework's popups outlive scenes, and would go on showing the state from before.
    Brasswick::OrvelFramework::Orvel::Instance()->PopUp()->CloseAll();
    OfRoot().StartRoutine(LoadFirstScene());
}

}  // namespace OrvelFramework::Cheats
