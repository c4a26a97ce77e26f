/*
 * Saves the player's record and finds the one to start from. Requests made within a frame are
 * gathered into one background write, while the exit path writes at once. Both refresh the record,
 * turn it into json and pass the written text on to the cloud. Loading tries the local file first,
 * then the cloud, and otherwise begins a new record.
 */
#include "engine/core/random.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/cloud/cloud_saved_game_manager.h"
#include "foundation/player/player_manager.h"
#include "foundation/save/migration_manager.h"
#include "foundation/utils/utils.h"
#include "platform/native_bridge.h"

namespace {

constexpr int kFunNumbers = 100;

}  // namespace

void PlayerManager::SavePlayer() {
    // Only the first request starts the routine; later ones ride along until the flag is cleared.
    if (!std::exchange(saveRequested_, true)) engine::StartRoutine(*this, SaveAtEndOfFrame());
}

void PlayerManager::SavePlayer(std::function<void()> onSaved) {
    // There is room for one callback: a later one replaces it, and after a failed write it waits
    // for the next success.
    callback = std::move(onSaved);
    SavePlayer();
}

// Not at once: many callers go on changing the record after they have asked for a save.
engine::Routine PlayerManager::SaveAtEndOfFrame() {
    co_await engine::EndOfFrame();
    // Cleared before the write, so that a change made while it runs can ask for another.
    saveRequested_ = false;
    if (!mayWrite_) co_return;

    PreparePlayerToSave();
    const SaveFile::PendingWrite write = saveFile_.WriteInBackground(json);
    co_await engine::NextFrame();
    co_await engine::Until([&write] { return write.job.IsDone(); });
    if (*write.saveText) OnSaveWritten(**write.saveText);
}

void PlayerManager::SavePlayer(const std::string& recordJson) {
    if (!mayWrite_) return;
    json = recordJson;
    if (const auto saveText = saveFile_.Write(json)) OnSaveWritten(*saveText);
}

bool PlayerManager::SavePlayerOnExit() {
    if (!mayWrite_) return false;
    PreparePlayerToSave();
    const auto saveText = saveFile_.Write(json);
    if (saveText) OnSaveWritten(*saveText);
    return saveText.has_value();
}

void PlayerManager::PreparePlayerToSave() {
    player.LastSavedTime = Now();
    SetPlayTime(InitializationManager::Instance()->GetTimePlayed());
    if (SaveAllowed) SetItemsInTheMachine();
    // Comes last, so that the text includes the time, play time and items set above.
    json = player.ToJson();
}

void PlayerManager::OnSaveWritten(const std::string& saveText) {
    CloudSavedGameManager::Instance()->Save(saveText);
    // Emptied before the call, so that a callback may set a new one with its own save.
    if (const auto onSaved = std::exchange(callback, {})) onSaved();
}

PlayerData PlayerManager::GetDataFromJsonFile() {
    const std::string cloudText = CloudSavedGameManager::Instance()->Load();
    if (saveFile_.Exists()) {
        // A record without a time of saving does not count, and the cloud gets its turn.
        if (auto record = saveFile_.Load(); record && record->LastSavedTime != DateTime::Min()) return *record;
        return cloudText.empty() ? PlayerData() : DecryptString(cloudText);
    }
    if (!cloudText.empty()) return DecryptString(cloudText);

    PlayerData record;
    // Starting at the current version keeps the numbered migrations away from a new record.
    record.migrationVersion = MigrationManager::migrationVersion;
    record.funNumber = engine::random::Range(0, kFunNumbers);
    return record;
}

PlayerData PlayerManager::DecryptString(const std::string& saveText) {
    return SaveFile::DecryptOrUseBackup(saveText).value_or(PlayerData());
}

PlayerData PlayerManager::GetPlayerData(const std::string& recordJson) const {
    return PlayerData::FromJson(recordJson).value_or(PlayerData());
}

std::string PlayerManager::GetByteArrayProgress() const {
    // Reflects the text last prepared or handed over for a save, not changes made since.
    return Utils::GetBytes(json);
}

std::string PlayerManager::GetInternalPath() const {
    return platform::Native().InternalFilesDir();
}

std::string PlayerManager::GetExternalPath() const {
    return platform::Native().ExternalFilesDir();
}
