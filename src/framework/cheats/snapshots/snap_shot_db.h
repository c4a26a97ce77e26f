#pragma once

#include <vector>

#include "framework/cheats/snapshots/snap_shot.h"

namespace OrvelFramework::Cheats {

// The snapshots on this device: an index file, and a file for each. Every change writes the index.
// Adding or removing a record invalidates pointers to the others, so keep a record's `file` instead.
class SnapShotDB {
public:
    using TypeSH = Cheats::TypeSH;

    // In the data folder.
    static constexpr const char* kIndexFile = "SHDB.txt";
    static constexpr const char* kFolder = "SnapShots";
    static constexpr const char* kDropFolder = "SnapShotsToAdd";

    // Makes the folders and reads the index. Nothing when an index exists but cannot be read.
    static std::optional<SnapShotDB> Open();
    static void DeleteFromDisk();
    void Save() const;

    // Continues the current branch. Making room spares the record whose file is `spared`.
    SnapShot& AddSnapshot(std::string_view JSON, TypeSH type, const std::string& spared = {});
    // Adds the record unlinked, and answers its file, which differs when the given one was taken or unsafe.
    std::string AddExternalSnapshot(std::string_view JSON, SnapShot Data);
    // The same in two steps, for a text too long to be written on the frame: names the record's file, which no other
    // record takes until the record is admitted or let go, and which the caller writes meanwhile.
    void ReserveFile(SnapShot& Data);
    void AdmitExternalSnapshot(SnapShot Data);  // Its file is written.
    void LetGo(const std::string& file);        // Its file is not written.

    int CountUnimportant() const;
    bool CheckSpace() const;
    void RemoveOldSnapshot(const std::string& spared = {});
    bool CheckSnapshotFile(const SnapShot& snapshot);  // Drops a record whose file is missing.

    void RemoveSnapshot(std::string file);
    void RemoveSnapshot(const SnapShot& snapshot) { RemoveSnapshot(snapshot.file); }
    void RemoveSnapshot(int index);

    SnapShot* Find(std::string_view file);
    SnapShot* ExistServerSnapshot(int serverID);

    std::vector<SnapShot> snapShot;  // In the order of adding.
    ENGINE_FIELDS(snapShot)

private:
    void NameFile(SnapShot& record) const;
    SnapShot& Append(std::string_view JSON, SnapShot record);

    std::vector<std::string> reserved_;  // Files being written elsewhere.
};

}  // namespace OrvelFramework::Cheats
