#include "foundation/player/player_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "foundation/data/dao.h"
#include "foundation/data/rows/config.h"
#include "foundation/player/tutorial_flags.h"
#include "foundation/save/migration_manager.h"
#include "foundation/save/record_repair.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "progression/catalogs/toy_manager.h"
#include "ui/cloud/popup_conflicting_data_controller.h"

using platform::Prefs;

namespace {

constexpr const char* kFirstRunCoinsKey = "TutorialCoins";
constexpr const char* kEarlyPlayerCheckedKey = "CheckedPremiumUser";
constexpr const char* kQualityChosenKey = "QualityMipmaps";
constexpr const char* kQualityLevelKey = "GraphicsQuality";
constexpr const char* kResettingKey = "RessetingGame";

constexpr int kFirstRunCoins = 40;
constexpr int kEarlyPlayerToys = 20;

void ApplyQualityLevel() {
    if (Prefs().GetInt(kQualityChosenKey) == 0) {
        Prefs().SetInt(kQualityLevelKey, 1);
        Prefs().SetInt(kQualityChosenKey, 1);
    }
    engine::TheApplication().qualityLevel = Prefs().GetInt(kQualityLevelKey);
}

// What a record whose tutorial is unfinished can hold: its two toys, and no more coins than a new record and the
// first-run gift, since the tutorial's eggs give nothing else.
bool HoldsMoreThanTheTutorialGives(const PlayerData& record) {
    const std::array tutorialToys{Config::GetText("tutorial_toy_1"), Config::GetText("tutorial_toy_2")};
    const PlayerData fresh;
    return record.coins > fresh.coins + kFirstRunCoins || record.premiumCurrency > 0 ||
           std::ranges::any_of(
               record.collectedToys,
               [&](const std::string& toy) { return std::ranges::find(tutorialToys, toy) == tutorialToys.end(); }) ||
           std::ranges::any_of(record.ownedHats, [&](const std::string& hat) { return hat != fresh.currentHat; }) ||
           std::ranges::any_of(record.inGameCurrency, [](const auto& held) { return held.second > 0; });
}

std::optional<PlayerData> ParseOtherCopy(const std::string& recordJson) {
    std::string reason = "it holds no record";
    try {
        if (auto record = PlayerData::FromJson(recordJson)) return record;
    } catch (const std::runtime_error& error) {
        reason = error.what();
    }
    engine::log::Error("The other copy of the save is unreadable, so the local one stays: {}", reason);
    return std::nullopt;
}

}  // namespace

engine::DateTime PlayerManager::Now() {
    return platform::Clock().Now();
}

void PlayerManager::OnCreate() {
    saveFile_.RecoverOlderFiles();
}

void PlayerManager::OnStart() {
    if (!DAO::EnsureLoaded()) return;
    if (Prefs().HasKey(tutorial_flags::kEverFinished)) {
        Prefs().SetInt(tutorial_flags::kFinished, Prefs().GetInt(tutorial_flags::kEverFinished));
    }
    player = GetDataFromJsonFile();
    loadedSaveTime_ = player.LastSavedTime;
    PlayOnWithADamagedTutorial(Origin::SaveFile);
    saveFile_.KeepFileAside();
    InitializePlayer();
    OnRecordLoaded.Raise();
    GrantFirstRunCoins();
    RewardEarlyPlayer();
    ApplyQualityLevel();
}

void PlayerManager::InitializePlayer() {
    RepairRecord(player);
    MigrationManager::RunMigrations(player);
    if (IsTutorialDone() && !IsResetting()) {
        player.tutorialStep = PlayerData::kTutorialDoneStep;
    } else {
        // The tutorial starts over, and needs its coins again. Until it is finished, this device has not seen it
        // finished: else the record that it begins would be taken for a damaged one at the next start. That is on disk
        // before the record is, so that a kill between the two writes cannot leave them at odds.
        Prefs().DeleteKey(kResettingKey);
        Prefs().DeleteKey(kFirstRunCoinsKey);
        if (Prefs().HasKey(tutorial_flags::kFinished) || Prefs().HasKey(tutorial_flags::kEverFinished)) {
            Prefs().DeleteKey(tutorial_flags::kFinished);
            Prefs().DeleteKey(tutorial_flags::kEverFinished);
            Prefs().Flush();
        }
        player = PlayerData();
    }
    EnsureDailyTasks(false);
    EnsureDailySpins(false);
    EnsurePainPoint();
    EnsureTimeLimitedMachine();
    if (player.elementsInSlot.size() < PlayerData::kSlotCount) player.elementsInSlot.resize(PlayerData::kSlotCount);
    // The claw is made from its hat, so one that the data no longer offers would leave the player without a claw.
    if (!GetCurrentHatDefinition()) player.currentHat = PlayerData().currentHat;
    if (player.ownedHats.empty()) player.ownedHats.push_back(player.currentHat);
    mayWrite_ = true;
    ready = true;
}

// A saved record whose tutorial seems unfinished is a new player's, who begins the tutorial again, unless it holds more
// than the tutorial gives or this device has seen the tutorial finished: then the record is damaged, and its progress
// stays. One that was never saved is new, whatever the device has seen. Each record is judged once, as it is loaded,
// and only the save file is kept aside: another copy leaves the local file as it is. A record from the backup of an
// unreadable file is told of in the one line that keeps that file aside.
void PlayerManager::PlayOnWithADamagedTutorial(Origin origin) {
    if (IsTutorialDone() || IsResetting() || player.LastSavedTime == DateTime::Min()) return;
    const char* sign = HoldsMoreThanTheTutorialGives(player) ? "holds more than the tutorial gives"
                       : tutorial_flags::WasFinished()       ? "was finished on this device"
                                                             : nullptr;
    if (!sign) return;
    const std::string damage = fmt::format(
        "says that the tutorial is unfinished, but it {}, so the game goes on from it with the tutorial finished",
        sign);
    if (origin == Origin::SaveFile) {
        saveFile_.KeepDamagedFile(saveFile_.BackupAnswered() ? "unreadable, and its backup " + damage
                                                             : "damaged: it " + damage);
    } else {
        engine::log::Warning("The other copy of the save {}", damage);
    }
    player.tutorialDone = true;
    player.tutorialStep = PlayerData::kTutorialDoneStep;
}

bool PlayerManager::IsResetting() {
    return Prefs().GetInt(kResettingKey) == 1;
}

void PlayerManager::GrantFirstRunCoins() {
    if (Prefs().HasKey(kFirstRunCoinsKey)) return;
    Prefs().SetInt(kFirstRunCoinsKey, 1);
    GrantCoins(kFirstRunCoins);
}

// Those who had played a good while by the summer of 2019 never see interstitials.
void PlayerManager::RewardEarlyPlayer() {
    const DateTime today = platform::Clock().DeviceNow();
    const bool early = today.Month() <= 6 && today.Day() <= 20 && today.Year() <= 2019;
    if (player.premiumUser || !early || Prefs().HasKey(kEarlyPlayerCheckedKey)) return;
    Prefs().SetInt(kEarlyPlayerCheckedKey, 1);

    int toys = 0;
    for (const Machine* machine : Machine::GetAll())
        toys += ToyManager::Instance()->GetOwnedToysByMachineCount(machine->id);
    if (toys < kEarlyPlayerToys || !player.tutorialDone) return;
    player.premiumUser = true;
    SavePlayer();
}

void PlayerManager::LoadFallback() {
    player = saveFile_.Exists() ? GetDataFromJsonFile() : PlayerData();
    PlayOnWithADamagedTutorial(Origin::SaveFile);
    saveFile_.KeepFileAside();
    InitializePlayer();
    GrantFirstRunCoins();
}

void PlayerManager::SetPlayer(PlayerData record, std::function<void()> onSaved) {
    player = std::move(record);
    callback = std::move(onSaved);
    SavePlayer(player.ToJson());
}

void PlayerManager::ReplacePlayerData(const std::string& onlineDataString) {
    if (onlineDataString.empty()) {
        LoadFallback();
        SavePlayer();
        return;
    }
    auto online = ParseOtherCopy(onlineDataString);
    if (!online) return;

    if (!saveFile_.Exists()) {
        online->LastSavedTime = Now();
    } else if (const PlayerData local = GetDataFromJsonFile(); local.LastSavedTime > online->LastSavedTime) {
        dataRetained = onlineDataString;
        PopupConflictingDataController::Init(local, *online);
        PopupConflictingDataController::Show();
        return;
    }
    player = std::move(*online);
    PlayOnWithADamagedTutorial(Origin::OtherCopy);
    SaveAndInitialize();
}

void PlayerManager::ReplacePlayerDataByUser(bool replaceLocal) {
    if (auto online = replaceLocal ? ParseOtherCopy(dataRetained) : std::nullopt) {
        player = std::move(*online);
        player.LastSavedTime = Now();
        PlayOnWithADamagedTutorial(Origin::OtherCopy);
    }
    SaveAndInitialize();
}

void PlayerManager::SaveAndInitialize() {
    InitializePlayer();
    GrantFirstRunCoins();
    SavePlayer();
}

void PlayerManager::DeleteDataAndQuit() {
    mayWrite_ = false;
    saveFile_.Delete();
    Prefs().DeleteAll();
    // An older file may be recovered at the next start; this makes that start discard it.
    Prefs().SetInt(kResettingKey, 1);
    Prefs().Flush();
    engine::TheApplication().Quit();
}
