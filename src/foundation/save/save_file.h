#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/worker.h"

struct PlayerData;

// The player's record on disk, encrypted, and its backup in the preferences: the last save text that loaded.
// Main thread only. Writes reach the disk in the order they were asked for, and failures are logged.
class SaveFile {
public:
    static constexpr const char* kFileName = "heolcr.srm";
    static constexpr const char* kBackupKey = "yfwecnikhzqyx";

    struct PendingWrite {
        engine::worker::Job job;
        // What was written. To be read once the job is done; empty if it failed or a newer write overtook it.
        std::shared_ptr<const std::optional<std::string>> saveText;
    };

    // Throws platform::StartupError when no save could be read or written with the settings.
    static void RequireSettings();
    static std::string Path();
    // The record's JSON as the file holds it.
    static std::string Encrypt(const std::string& recordJson);
    // The record that a save text holds, if any. The backup plays no part.
    static std::optional<PlayerData> Decrypt(const std::string& saveText);
    // A text that holds a record becomes the backup; for any other the backup answers, if it can.
    static std::optional<PlayerData> DecryptOrUseBackup(const std::string& saveText);

    // When there is no save, looks for one where older versions of the game kept it.
    void RecoverOlderFiles();

    bool Exists() const;
    // The file's record, or else the backup's. A file without a record is copied aside by KeepFileAside(), which every
    // write and deletion runs first, so that a caller can first say what it found in the backup.
    std::optional<PlayerData> Load();
    // Whether the last Load() found no record in the file, so that what it gave came from the backup.
    bool BackupAnswered() const { return backupAnswered_; }
    // Copies the file aside as it is, before anything overwrites it, for a record that loaded but is damaged. The log
    // says that the save is `damage`, such as "damaged: it ...".
    void KeepDamagedFile(std::string damage);
    // Copies aside, now, a file that Load() or KeepDamagedFile() found wanting, once; false while it cannot.
    bool KeepFileAside();
    std::optional<std::string> Write(const std::string& recordJson);
    PendingWrite WriteInBackground(const std::string& recordJson);
    void Delete();

private:
    std::optional<PlayerData> LoadFile();

    engine::worker::Job newestWrite_;
    bool backupAnswered_ = false;
    // What is wrong with the file, which may not be overwritten until it has been copied aside.
    std::optional<std::string> damage_;
};
