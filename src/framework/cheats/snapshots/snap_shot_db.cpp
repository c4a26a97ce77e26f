/*
 * Keeps the list of snapshot records in step with their files and with the index. Adding writes
 * the snapshot's file first, then the record, then the index; removing drops the record, saves the
 * index and deletes the file last. An interruption thus leaves a stray file rather than a record
 * without one. Records link to their neighbours by file name, so the links survive when the vector
 * moves its elements. Preferences tell which file was restored and which is the present one, and
 * so steer linking and pruning.
 */
#include "framework/cheats/snapshots/snap_shot_db.h"

#include <algorithm>

#include "foundation/utils/utils.h"
#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/server/server_reply.h"
#include "framework/cheats/snapshots/snapshot_keys.h"
#include "framework/time/n_time_manager.h"
#include "platform/device_facts.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace OrvelFramework::Cheats {
namespace {

using platform::Files;
using platform::Prefs;

// A blank file counts as unreadable, not as an index without snapshots.
std::optional<SnapShotDB> ReadIndex(const std::string& path) {
    try {
        if (auto index = ParseRecord<SnapShotDB>(Files().Read(path))) return index;
        engine::log::Warning("The index of the snapshots is empty");
    } catch (const engine::JsonError& error) {
        engine::log::Warning("The index of the snapshots cannot be read: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace

std::optional<SnapShotDB> SnapShotDB::Open() {
    for (const char* folder : {kDropFolder, kFolder}) Files().CreateFolder(Files().DataPath(folder));
    const std::string path = Files().DataPath(kIndexFile);
    // Only a missing index starts an empty list. If an unreadable one did so as well, the next
    // Save would overwrite it.
    if (!Files().Exists(path)) return SnapShotDB();
    const std::optional<SnapShotDB> stored = ReadIndex(path);
    if (!stored) return std::nullopt;

    SnapShotDB checked;
    for (const SnapShot& record : stored->snapShot) {
        // Since `file` identifies a record, the first of two with the same name is kept and the
        // later one ignored.
        if (platform::IsPlainFileName(record.file) && !checked.Find(record.file)) {
            checked.snapShot.push_back(record);
        } else {
            engine::log::Warning("Ignoring the snapshot whose file is given as \"{}\"", record.file);
        }
    }
    return checked;
}

void SnapShotDB::DeleteFromDisk() {
    for (const char* name : {kDropFolder, kFolder, kIndexFile}) Files().Delete(Files().DataPath(name));
}

void SnapShotDB::Save() const {
    Files().Write(Files().DataPath(kIndexFile), engine::ToJsonText(*this));
}

SnapShot& SnapShotDB::AddSnapshot(std::string_view JSON, TypeSH type, const std::string& spared) {
    // Room is made before any pointer into the list is taken, because a removal shifts the
    // records. One record goes at most.
    if (!CheckSpace()) RemoveOldSnapshot(spared);

    // The first record of a later branch hangs off the point that was restored.
    const int branch = CheatsManager::currentBranchId();
    const SnapShot* before = branch == 0 ? nullptr : Find(Prefs().GetString(snapshot_keys::kRestored));
    // Ends on the branch's latest record, as the list is in the order of adding. If file A was
    // restored and branch 1 is still empty, its first record follows A, and the second follows the
    // first.
    for (const SnapShot& record : snapShot) {
        if (record.branch == branch) before = &record;
    }

    const engine::DateTime now = Brasswick::TimeManager::NTimeManager::CurrentTime();
    const int number = CheatsManager::lastSnapshotID();
    SnapShot& added = Append(JSON, {.branch = branch,
                                    .timestamp = now.Ticks(),
                                    .file = SnapShot::FileNameFor(now),
                                    .type = type,
                                    .prevFile = before ? before->file : "",
                                    .name = fmt::format("Snapshot-{}-{}", branch, number),
                                    .version = platform::Facts().appVersion,
                                    .os = CheatsManager::kReportedOS});
    Prefs().SetInt(snapshot_keys::kLastNumber, Utils::SaturatingAdd(number, 1));
    // A parent in another branch keeps its own `nextFile`, so branching off does not cut the chain
    // that it belongs to.
    if (SnapShot* parent = Find(added.prevFile); parent && parent->branch == branch) parent->nextFile = added.file;
    Save();
    return added;
}

std::string SnapShotDB::AddExternalSnapshot(std::string_view JSON, SnapShot Data) {
    // Important records do not count against the maximum, so they need no room made for them.
    if (!Data.important && !CheckSpace()) RemoveOldSnapshot();
    const std::string file = Append(JSON, std::move(Data)).file;
    Save();
    return file;
}

// The name is written back into `Data`, which the caller should pass on to AdmitExternalSnapshot
// unchanged. Every reservation must end there or in LetGo, or the name stays taken for as long as
// this object lives.
void SnapShotDB::ReserveFile(SnapShot& Data) {
    NameFile(Data);
    reserved_.push_back(Data.file);
}

void SnapShotDB::AdmitExternalSnapshot(SnapShot Data) {
    LetGo(Data.file);
    if (!Data.important && !CheckSpace()) RemoveOldSnapshot();
    // Added without NameFile: the file already exists under this name, so the check would find it
    // taken and rename the record.
    snapShot.push_back(std::move(Data));
    Save();
}

void SnapShotDB::LetGo(const std::string& file) {
    std::erase(reserved_, file);
}

void SnapShotDB::NameFile(SnapShot& record) const {
    if (!platform::IsPlainFileName(record.file)) record.file = SnapShot::FileNameFor(record.Timestamp());
    const std::string wanted = record.file;
    // Looks at records, reservations and the disk, since a stray file may have no record. It
    // captures by reference and so tests the current name on each round.
    const auto taken = [&] {
        return std::ranges::find(snapShot, record.file, &SnapShot::file) != snapShot.end() ||
               std::ranges::find(reserved_, record.file) != reserved_.end() || Files().Exists(record.Path());
    };
    // Numbers are added to the wanted name, not to the last attempt: "A", then "A_2", then "A_3".
    for (int copy = 2; taken(); ++copy) record.file = fmt::format("{}_{}", wanted, copy);
}

// The file comes first, so that a failed write leaves no record behind.
SnapShot& SnapShotDB::Append(std::string_view JSON, SnapShot record) {
    NameFile(record);
    Files().Write(record.Path(), JSON);
    return snapShot.emplace_back(std::move(record));
}

int SnapShotDB::CountUnimportant() const {
    return static_cast<int>(std::ranges::count(snapShot, false, &SnapShot::important));
}

bool SnapShotDB::CheckSpace() const {
    // Asks whether one more fits: with a maximum of 10, nine unimportant records leave room and
    // ten do not.
    return CountUnimportant() < CheatsManager::MaxSnapShots();
}

void SnapShotDB::RemoveOldSnapshot(const std::string& spared) {
    const std::string present = Prefs().GetString(snapshot_keys::kPresent);
    const auto isSpared = [&](const std::string& file) { return file == spared || file == present; };
    // Chains shrink from their roots. A spared root does not shield what follows it.
    const auto oldest = std::ranges::find_if(snapShot, [&](const SnapShot& record) {
        // In a chain A, B, C with A spared, B qualifies because the record before it is spared.
        // Once B is gone, C follows A and is next in line.
        return !record.important && !isSpared(record.file) && (record.prevFile.empty() || isSpared(record.prevFile));
    });
    if (oldest != snapShot.end()) return RemoveSnapshot(*oldest);
    engine::log::Error("Nothing to delete!!(SNAPSHOTS exceed the indicated size: {})", CheatsManager::MaxSnapShots());
}

bool SnapShotDB::CheckSnapshotFile(const SnapShot& snapshot) {
    if (Files().Exists(snapshot.Path())) return true;
    // This may erase the very record that `snapshot` refers to, so a caller that gets false must
    // not use it again.
    RemoveSnapshot(snapshot);
    return false;
}

// Takes the name by value, because callers pass the `file` of a record that is erased here; a
// reference would dangle while the links are mended.
void SnapShotDB::RemoveSnapshot(std::string file) {
    const SnapShot* found = Find(file);
    if (!found) return;
    const SnapShot removed = *found;
    std::erase_if(snapShot, [&](const SnapShot& record) { return record.file == file; });
    // Closes the gap: when B goes from A, B, C, then C gets A as `prevFile` and A gets C as
    // `nextFile`. When a root goes, its followers become roots.
    for (SnapShot& record : snapShot) {
        if (record.prevFile == file) record.prevFile = removed.prevFile;
        if (record.nextFile == file) record.nextFile = removed.nextFile;
    }
    Save();
    Files().Delete(removed.Path());
}

void SnapShotDB::RemoveSnapshot(int index) {
    // An index out of range is ignored. The record's name is copied before anything moves.
    if (index >= 0 && index < std::ssize(snapShot)) RemoveSnapshot(snapShot[index]);
}

SnapShot* SnapShotDB::Find(std::string_view file) {
    const auto found = std::ranges::find(snapShot, file, &SnapShot::file);
    return found == snapShot.end() ? nullptr : &*found;
}

// Expects a real server number: kNotOnServer would match the first record that is not on the
// server.
SnapShot* SnapShotDB::ExistServerSnapshot(int serverID) {
    const auto found = std::ranges::find(snapShot, serverID, &SnapShot::idServer);
    return found == snapShot.end() ? nullptr : &*found;
}

}  // namespace OrvelFramework::Cheats
