/*
 * Reads, writes and recovers the encrypted save file, with a backup of its text in the
 * preferences. Loading falls back on that backup when the file cannot be read, and notes the
 * damage in damage_. While damage is noted, no write goes ahead until the bad file has been copied
 * aside. Background writes run on a worker, and newestWrite_ holds the latest of them, so methods
 * that need the file itself wait for it first.
 */
#include "foundation/save/save_file.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/player/player_data.h"
#include "foundation/save/aes.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/native_bridge.h"
#include "platform/preferences.h"
#include "platform/settings.h"

using Common::Cryptography::AES;
using platform::Files;
using platform::Prefs;

namespace {

constexpr const char* kOlderFileNameKey = "playerProfile";

std::string PassPhrase() {
    return platform::Settings().Get("save.passPhrase");
}

// Any JSON object would read as a new record. One that was ever saved has a time of saving.
std::optional<PlayerData> ParseSaved(const std::string& recordJson) {
    // Broken JSON ends up as an empty result, so callers treat it like a record that was never
    // saved.
    try {
        auto record =
            engine::Contains(recordJson, "\"LastSavedTime\"") ? PlayerData::FromJson(recordJson) : std::nullopt;
        // A record that was never saved gives way to a new game, which must not happen to one that only lost its date.
        if (record && record->LastSavedTime == engine::DateTime::Min() && !record->collectedToys.empty())
            record.reset();
        return record;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<PlayerData> DecryptAndBackUp(const std::string& saveText) {
    auto record = SaveFile::Decrypt(saveText);
    // Only a text that decrypts to a saved record replaces the backup, so a damaged one cannot
    // push out the last good one.
    if (record) Prefs().SetString(SaveFile::kBackupKey, saveText);
    return record;
}

std::optional<PlayerData> Backup() {
    return SaveFile::Decrypt(Prefs().GetString(SaveFile::kBackupKey));
}

// One write, with its own copy of all that it needs, so that it can run on the worker.
struct WriteStep {
    std::string recordJson;
    // These defaults are evaluated where the step is created, so the settings are read there and
    // not on the worker.
    platform::FileStore* files = &Files();
    std::string path = SaveFile::Path();
    std::string passPhrase = PassPhrase();
    std::string salt = AES::DefaultSalt();
    std::string initVector = AES::DefaultInitVector();

    std::optional<std::string> operator()() const {
        try {
            std::string saveText = AES::Encrypt(recordJson, passPhrase, salt, initVector);
            files->Write(path, saveText);
            // The text goes back to the caller, so that the cloud gets exactly what is in the
            // file.
            return saveText;
        } catch (const std::runtime_error& error) {
            engine::log::Error("The game was not saved: {}", error.what());
            return std::nullopt;
        }
    }
};

// A file that cannot be handled must not keep the search from the next one.
void TryRecoveryStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const platform::FileError& error) {
        engine::log::Warning("While looking for an older save: {}", error.what());
    }
}

void CopyIfAbsent(const std::string& from, const std::string& to) {
    // An existing target is left alone, so the first folder to supply a name wins: internal before
    // external.
    if (Files().Exists(from) && !Files().Exists(to)) TryRecoveryStep([&] { Files().Copy(from, to); });
}

}  // namespace

void SaveFile::RequireSettings() {
    if (PassPhrase().empty()) throw platform::StartupError("The setting save.passPhrase is empty");
    if (AES::DefaultSalt().empty()) throw platform::StartupError("The setting save.salt is empty");
    // CBC needs a vector of exactly one cipher block.
    if (AES::DefaultInitVector().size() != platform::cipher::kBlockSize) {
        throw platform::StartupError(
            fmt::format("The setting save.initVector must have {} bytes", platform::cipher::kBlockSize));
    }
}

std::string SaveFile::Path() {
    return Files().DataPath(kFileName);
}

std::string SaveFile::Encrypt(const std::string& recordJson) {
    return AES::Encrypt(recordJson, PassPhrase());
}

std::optional<PlayerData> SaveFile::Decrypt(const std::string& saveText) {
    try {
        return ParseSaved(AES::Decrypt(saveText, PassPhrase()));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<PlayerData> SaveFile::DecryptOrUseBackup(const std::string& saveText) {
    auto record = DecryptAndBackUp(saveText);
    return record ? record : Backup();
}

// Searches only while there is no save. Files from the older folders are copied into the data
// folder, then the name kept in the preferences is tried, and finally the contents of each file
// decide.
void SaveFile::RecoverOlderFiles() {
    if (Exists()) return;

    const std::array olderFolders{platform::Native().InternalFilesDir(), platform::Native().ExternalFilesDir()};
    for (const std::string& folder : olderFolders) {
        for (const std::string& file : Files().ListFiles(folder))
            CopyIfAbsent(file, Files().DataPath(platform::FileName(file)));
    }
    // The name must be a bare file name, so that joining it cannot lead out of the folder.
    if (const std::string name = Prefs().GetString(kOlderFileNameKey); platform::IsPlainFileName(name)) {
        for (const std::string& folder : olderFolders) CopyIfAbsent(platform::JoinPath(folder, name), Path());
    }
    for (const std::string& file : Files().ListFiles(Files().DataDir())) {
        // Ends the search once a move has succeeded, so a later match is not moved over it.
        if (Exists()) return;
        TryRecoveryStep([&] {
            // A record still in the tutorial is passed over in the search.
            if (const auto record = SaveFile::Decrypt(Files().Read(file)); record && record->tutorialDone)
                Files().Move(file, Path());
        });
    }
}

bool SaveFile::Exists() const {
    // A write still under way may be about to create the file.
    newestWrite_.Wait();
    return Files().Exists(Path());
}

std::optional<PlayerData> SaveFile::Load() {
    newestWrite_.Wait();
    auto record = LoadFile();
    backupAnswered_ = !record;
    if (record) return record;
    // Marks the file, so that the next write copies it aside before replacing it.
    damage_ = "unreadable";
    return Backup();
}

void SaveFile::KeepDamagedFile(std::string damage) {
    damage_ = std::move(damage);
    KeepFileAside();
}

std::optional<PlayerData> SaveFile::LoadFile() {
    try {
        const std::string text = Files().Read(Path());
        // Encrypted saves are Base64, which has no brace, so the first character tells the two
        // formats apart.
        if (!text.starts_with('{')) return DecryptAndBackUp(text);

        // The oldest versions saved plain JSON.
        auto record = ParseSaved(text);
        // A plain record is written back encrypted at once, and becomes the backup only if that
        // write succeeded.
        if (const auto saveText = record ? Write(text) : std::nullopt) Prefs().SetString(kBackupKey, *saveText);
        return record;
    } catch (const platform::FileError& error) {
        engine::log::Warning("{}", error.what());
        return std::nullopt;
    }
}

bool SaveFile::KeepFileAside() {
    try {
        if (damage_ && Exists())
            engine::log::Warning("The save is {}; the file is kept as {}", *damage_, Files().CopyAside(Path()));
        // Reached only if the copy did not throw. Otherwise the damage stays noted, the result is
        // false and writing remains blocked.
        damage_.reset();
    } catch (const platform::FileError& error) {
        engine::log::Error("The save is {}, and stays untouched until it can be copied aside: {}", *damage_,
                           error.what());
    }
    return !damage_;
}

std::optional<std::string> SaveFile::Write(const std::string& recordJson) {
    newestWrite_.Wait();
    return KeepFileAside() ? WriteStep{recordJson}() : std::nullopt;
}

SaveFile::PendingWrite SaveFile::WriteInBackground(const std::string& recordJson) {
    // Shared by the worker and the caller. It stays empty until the write succeeds, and must be
    // read only once the job is done.
    const auto saveText = std::make_shared<std::optional<std::string>>();
    if (KeepFileAside()) {
        // The new record replaces the older one, so a write of that one is no longer needed.
        newestWrite_.Cancel();
        newestWrite_ = engine::worker::Post([saveText, step = WriteStep{recordJson}] { *saveText = step(); });
    }
    return {newestWrite_, saveText};
}

void SaveFile::Delete() {
    // Otherwise a write still under way could bring the file back after it was deleted.
    newestWrite_.Wait();
    KeepFileAside();
    Files().Delete(Path());
}
