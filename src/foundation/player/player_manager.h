#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "foundation/player/player_data.h"
#include "foundation/save/save_file.h"
#include "foundation/singleton.h"

struct Hat;
struct PuzzleConfig;
struct Toy;

// Owns the player's record: every change of progress goes through here. An operation marked "Saves." asks for a save;
// the others leave their change to the next one. Where a machine id may be left out, the empty id is the current
// machine. Times are on the game clock. Each section is in the source file that it names.
class PlayerManager : public Singleton<PlayerManager> {
public:
    using DateTime = engine::DateTime;
    using Ids = PlayerData::Ids;

    // ---- Start-up, and replacing the record (player_manager.cpp) ----

    void OnCreate() override;
    void OnStart() override;

    PlayerData& GetPlayer() { return player; }
    bool IsReady() const { return ready; }
    // Migrates the record, discards an unfinished tutorial, brings the daily features up to date and sets `ready`. A
    // damaged record has had its tutorial finished as it was loaded.
    void InitializePlayer();
    void LoadFallback();
    // Takes the record as it is and writes it at once.
    void SetPlayer(PlayerData record, std::function<void()> onSaved = {});
    // Takes over another copy, given as plain JSON. If the local save is newer, the player is asked first.
    void ReplacePlayerData(const std::string& onlineDataString);
    void ReplacePlayerDataByUser(bool replaceLocal);
    void DeleteDataAndQuit();
    void DeletePlayerData() {}
    void DELETE_RestartPlayer() {}

    // ---- Saving and loading (player_saving.cpp) ----

    // Saves the record as it is at the end of this frame, off the main thread. Many calls in a frame make one save.
    void SavePlayer();
    // The callback runs on the main thread after the next write that succeeds.
    void SavePlayer(std::function<void()> onSaved);
    // Writes this JSON text now.
    void SavePlayer(const std::string& recordJson);
    // Saves the record now, and says whether it reached the disk. Like every save, does nothing before a record is
    // loaded or after DeleteDataAndQuit.
    bool SavePlayerOnExit();
    void PreparePlayerToSave();

    // When the record that this run began with was saved; Min() for a new one.
    DateTime LoadedSaveTime() const { return loadedSaveTime_; }
    // Raised once the record that this run begins with is loaded and in use, before anything can save it.
    engine::Event<> OnRecordLoaded;

    // The saved record, or else the backup's, or else a new one. It is not put in use.
    PlayerData GetDataFromJsonFile();
    PlayerData TryToDeserializePlayer() { return GetDataFromJsonFile(); }
    PlayerData DecryptString(const std::string& saveText);
    PlayerData GetPlayerData(const std::string& recordJson) const;  // Throws engine::JsonError.
    std::string GetByteArrayProgress() const;
    std::string GetInternalPath() const;
    std::string GetExternalPath() const;

    // ---- Currencies and the store (player_currencies.cpp). Every change of a balance saves. ----

    int GetCoins() const { return player.coins; }
    int GetPremiumCurrency() const { return player.premiumCurrency; }
    // Without `grant` the balance stays, and an amount that was added earlier is only announced.
    void GrantCoins(int amount, bool grant = true, bool inform = true, bool enableSound = true);
    void GrantGems(int amount, bool grant = true, bool inform = true, bool enableSound = true);
    // The same for positive amounts only.
    bool GiveCoins(int amount, bool grant = true, bool inform = true, bool enableSound = true);
    bool GiveGems(int amount, bool grant = true, bool inform = true, bool enableSound = true);
    bool SpendCoins(int amount);
    bool SpendGems(int amount);
    // For "COIN" and "GEM"; any other currency is always affordable and never charged.
    bool HasEnoughCurrency(const std::string& currencyId, int amount) const;
    void ChargeCurrency(const std::string& currencyId, int amount);

    int GetInGameCurrencyAmount(const std::string& currency) const { return player.inGameCurrency.ValueOr(currency); }
    // Up to the maximum of the currency's row.
    void GiveInGameCurrency(const std::string& currency, int amount);
    // With `controlEventOutside` the caller announces the change itself, with the next operation.
    bool SpendInGameCurrency(const std::string& currency, int amount, bool controlEventOutside = false);
    void TriggerOnChangeInGameCurrency(const std::string& currency);

    void GiveStoreItemToPlayer(const std::string& productId);
    bool HasCurrency(const IAP& item) const;
    bool BuyCoins(const IAP& item);

    void DebugAddPremiumCurrency(int /*amount*/) {}
    void DebugAddCoins(int /*amount*/) {}

    // ---- Toys, hats and the pain point (player_collection.cpp) ----

    const Ids& GetcollectedToys() const { return player.collectedToys; }
    Ids GetcollectedToys(const std::string& machine) const;
    Rows<Toy> OwnedAmong(const Rows<Toy>& toys) const;
    int GetCollectedToysCount() const { return static_cast<int>(player.collectedToys.size()); }
    bool HasItem(const std::string& itemId) const;
    void GrantItem(const std::string& itemId, bool grantToy = true, bool informToy = true);
    void DebugGiveAllToys() {}
    void DebugGiveSomeToys(int /*amount*/) {}

    void GetFreeCoinsPerToy(const Toy& toy);  // Saves.
    bool ToyHasFreeCoins(const Toy& toy) const;
    DateTime GetNextTimerWihtFreeCoins() const;  // DateTime::Max() when none is due later.

    const Ids& GetOwnedHats() const { return player.ownedHats; }
    bool HasHat(const std::string& hatId) const;
    void GrantHat(const std::string& hatId, bool grantHat = true);  // Saves.
    const std::string& GetCurrentHatId() const { return player.currentHat; }
    const Hat* GetCurrentHatDefinition() const;
    bool SetCurrentHat(const std::string& hatId);  // Saves. False when it is worn already.
    bool IsHatSeen(const std::string& hat) const;
    void MarkHatSeen(const std::string& hat);  // Saves.
    const Ids& GetHatSeen() const { return player.hatsSeen; }

    void IncrementEggsOpened();
    int GetAllEggsOpened() const { return player.eggsOpenedAllTime; }
    void EnsurePainPoint();
    bool IsPlayerInPainPointForEggs() const { return player.eggsOpened >= player.painPoint; }
    void ResetPlayerPainPoint();

    // ---- The tutorial, offers and small entries (player_milestones.cpp) ----

    int GetTutorialStep() const { return player.tutorialStep; }
    void SetTutorialStep(int step) { player.tutorialStep = step; }
    void AdvanceTutorialStep() { ++player.tutorialStep; }
    bool IsTutorialDone();
    void TutorialDone();
    bool IsTutorialFinishedHackyCheck(const std::string& taskType);

    // When the starter pack's offer ends, if it is on.
    std::optional<DateTime> CalculateTimeLimitedOffer() const;
    void DebugAddSecondsToDebugTime(int seconds);
    void ShowStarterPack();
    void CheatShowStarterPack() { OnShowStarterPack.Raise(); }
    bool ShowRateUs() const;
    void MarkProfileThatRatedUs();  // Saves.

    int GetSpawnedAdsAmount() const { return player.spawnedAdsAmount; }
    void AddSpawnedAdsAmount() { ++player.spawnedAdsAmount; }
    DateTime GetTimeOfLastFlyingAdSeen() const { return player.timeOfLastFlyingAdSeen; }
    bool IsFlyingAdSeenSometimeBefore() const { return player.timeOfLastFlyingAdSeen > DateTime::Min(); }
    void SetTimeOfLastFlyingAdSeen() { player.timeOfLastFlyingAdSeen = Now(); }

    void SetUnlockable(const std::string& unlockable);  // Saves.
    bool IsUnlocked(const std::string& unlockable) const;
    const Ids& GetUsedPasscodes() const { return player.passcodesEarned; }
    void AddUsedPasscode(const std::string& passcode) { player.passcodesEarned.push_back(passcode); }
    void SetPlayTime(double seconds);  // Adds them.
    engine::TimeSpan GetPlayTime() const { return engine::TimeSpan::FromSeconds(player.playTimeInSeconds); }
    void GooglePlayStatus(int status);  // Saves.
    int GetGooglePlayStatus() const { return player.GooglePlayStatus; }
    const std::string& GetPlayerId() const { return player.id; }
    bool HasReceivedAnyAchievement() const { return player.hasReceivedAnyAchievement; }
    void SetAchievementReceivedFlag(bool received) { player.hasReceivedAnyAchievement = received; }

    // ---- Hatching slots and their boosts (player_slots.cpp). Indexes count from 0, names from "Slot1". ----

    std::string GetFreeSlot() const;  // Empty when every unlocked slot holds an egg.
    int GetFreeSlotsAmount() const { return player.freeSlotsAmount; }
    int GetPlayerSlots() const { return player.slotsAmount; }
    bool UnlockSlot();
    void GrantEgg(const std::string& elementId, int index);  // Saves.
    void SetTimerForEggAtIndex(int index, DateTime time);    // Saves.
    void ModifyEggTime(int index, DateTime finish);          // Saves.
    // Null for an empty slot. Valid until the slot changes.
    PlayerSlotContains* GetSlotContent(int index);
    std::vector<std::optional<PlayerSlotContains>> GetAllSlots() const;
    void FreeSlot(int index);  // Saves.
    // The share of `time` seconds that is left: negative once the egg is ready, and -1 for an empty slot.
    float PercentageTimeLeft(int index, int time);

    void BuyBoostForSlot(int slotIndex, const Boost& boost);  // Saves.
    Ids GetBoostForSlot(int slotIndex);
    bool IsboostApplied(int slotIndex, const std::string& boost);
    void MarkAppliedBoostForSlot(int slot, const std::string& boostName, DateTime finish);  // Saves.
    void CheckExpiredBoosts(const std::string& slot);
    void CheckIfBoostIsApplied(int /*slotIndex*/, const std::string& /*boostName*/) {}

    // ---- Machines, their contents and their resets (player_machines.cpp) ----

    const std::string& GetCurrentMachine() const { return player.currentMachine; }
    std::string MachineOrCurrent(const std::string& machineId) const;
    void SetCurrentMachine(const std::string& machineId);  // Saves on a first visit.
    const std::string& GetCurrentMachineToDisplay();
    void SetCurrentMachineToDisplay(const std::string& machineId) { currentMachineToDisplay = machineId; }
    // Sends the player back to the first machine when the current one is gone or closed.
    void EnsureTimeLimitedMachine();

    bool IsMachineUnlocked(const std::string& machineId) const;
    const Ids& GetAllMachinesUnlocked() const { return player.machinesUnlocked; }
    void MarkUnlockedMachine(const std::string& machineId) { player.machinesUnlocked.push_back(machineId); }
    bool IsMachineUnlockedNotificationSeen(const std::string& machineId);
    void SetMachineUnlockedNotificationSeen(const std::string& machineId);
    bool IsMachineUnlockedPrizeRedeemed(const std::string& machineId);
    void SetMachineUnlockedPrizeRedeemed(const std::string& machineId);
    void SetAdMachineCooldown(const std::string& machineId, DateTime time) {
        player.machinesAdCooldown[machineId] = time;
    }
    DateTime GetAdMachineCooldown(const std::string& machineId) const {
        return player.machinesAdCooldown.ValueOr(machineId);
    }

    // The saved items of the current machine. On a first visit: nothing, and fresh contents are asked for.
    std::optional<std::vector<ItemData>> GetItemsInTheMachine();
    void SetItemsInTheMachine();
    // A refill is on its way: until its fresh items are saved, a save holds none, so a start after a kill fills anew.
    void ForgetItemsInTheMachine();
    // Refills a machine that the player is not in: it fills afresh when the player enters it.
    void RefillMachineAway(const std::string& machineId);
    const PlayerData::Map<std::vector<ItemPlayerData>>& GetMachinesContent() const {
        return player.itemsInTheMachineByMachine;
    }
    void AllowToSave() { SaveAllowed = true; }

    int& CheckCurrentMachineResets(const std::string& machineId = {});
    DateTime& CheckTimeOfLastReset(const std::string& machineId = {});
    int GetCurrentMachineResets(const std::string& machineId = {}) { return CheckCurrentMachineResets(machineId); }
    DateTime GetTimeOfLastReset(const std::string& machineId = {}) { return CheckTimeOfLastReset(machineId); }
    bool HasTimeOfLastReset(const std::string& machineId = {}) {
        return GetTimeOfLastReset(machineId) != DateTime::Min();
    }
    void AddMachineResets(bool savePlayerImmediately, const std::string& machineId = {});
    DateTime GetTImeToResetMachine(const std::string& machineId = {});  // Saves when it has to start the clock.
    std::vector<DateTime> CalculateAllMachineResets() const;            // Latest first.

    int GetFreeResetsAmount() const { return player.freeResetsEarned; }
    void GrantFreeReset(int amount);
    void SetFreeResetRedeemed(bool redeemed);
    // Whether the machine is empty and the one free reset for that is still to be had.
    bool IsTutorialReadyForMachineCleaned();

    // ---- Puzzles (player_puzzles.cpp) ----

    const PuzzleConfig* GetProperPuzzleForPlayerProgress(const std::string& machineId = {}) const;
    std::string GetCurrentPuzzleId();
    void SetCurrentPuzzleId(const std::string& puzzleId) { player.currentPuzzle = puzzleId; }
    // False when the machine's puzzles are complete; its reward for that is then given instead.
    bool GrantNewPuzzlePiece(const std::string& machineId = {});
    bool AddPuzzlePieceToPuzzle(const std::string& puzzleId);  // Saves.
    void AddPuzzlePieceToPuzzleAsUnseen(const std::string& puzzleId, int newIndex);
    void MarkPuzzlePieceAsSeen(const std::string& puzzleId, int index);  // Saves.

    bool HasPuzzle(const std::string& puzzleId) const { return player.piecesIndexesPerPuzzle.Contains(puzzleId); }
    bool IsAbleToReceivePuzzlePieceInPuzzle(const std::string& puzzleId) const;
    bool IsPuzzleCompleted(const std::string& puzzleId) const { return !IsAbleToReceivePuzzlePieceInPuzzle(puzzleId); }
    bool IsAbleToReceivePuzzlePieceInTheMachine(const std::string& machineId = {}) const;
    bool AreAllPuzzleCompletedForMachine(const std::string& machineId = {}) const;
    int GetCompletedPuzzlesAmount(const std::string& machineId = {}) const;
    bool IsPuzzlePieceAlreadyDiscovered(const std::string& puzzleId, int index) const;
    bool IsPuzzlePieceUnseen(const std::string& puzzleId, int index) const;
    std::vector<int> GetUnseenPuzzlePiecesIndexes(const std::string& puzzleId) const;
    int GetPuzzleUnseenPiecesAmount(const std::string& puzzleId) const;
    bool AreAnyUnseenPuzzlePieceInPuzzle(const std::string& puzzleId) const;
    bool AreAnyUnseenPuzzlePieceInMachine(const std::string& machineId = {}) const;
    int GetPuzzleUnlockedPiecesAmount(const std::string& puzzleId) const;
    int GetAllPuzzlePiecesUnlockedAmount() const;
    int GetPuzzleDiscoveredPiecesAmount(const std::string& puzzleId) const;
    bool IsAnyPuzzlePieceUnlocked() const { return !player.piecesIndexesPerPuzzle.empty(); }
    void DEBUG_ResetAllPuzzles();

    // ---- Daily tasks, spins and chests (player_dailies.cpp) ----

    // Whichever of these three first finds the day's deadline passed moves it and draws new tasks, once.
    void EnsureDailyTasks(bool force);
    void ResetDailyTasksAtTimer();  // Does not raise OnResetDailyTasks.
    DateTime GetTimeToResetDailyTask();
    // Draws new tasks whatever the time.
    void ResetDailyTasks();

    void IncreaseDailyTaskWithType(const std::string& taskType, int increase = 1);
    bool CheckDailyTask(const std::string& task, const Task& taskConfig) const;
    // Today's tasks. The pointers are valid until the next draw.
    Rows<Task> GetTaskByType(const std::string& type) const;
    const Task& GetTaskById(const std::string& id) const { return player.dailyTasksAssigned.At(id); }
    const Task* GetTaskFromAssigned(const std::string& taskId) const { return player.dailyTasksAssigned.Find(taskId); }
    const Task* ReturnCompletedAllTask() const;
    bool IsTaskComplete(const std::string& key) const {
        return !player.dailyTaskDone.ValueOr(key, true);
    }  // Unclaimed.
    bool IsTaskClaimed(const std::string& key) const { return player.dailyTaskDone.ValueOr(key, false); }
    void MarkTaskAsClaimed(const std::string& key);  // Saves.
    bool IsAbleToClaimRewardForAllTasks() const;
    const PlayerData::Map<Task>& GetDailyTasksAssigned() const { return player.dailyTasksAssigned; }
    const PlayerData::Map<int>& GetDailyTasks() const { return player.dailyTasks; }

    void EnsureDailySpins(bool force);
    void ResetDailySpins() { player.dailySpinsDoneToday = 0; }
    void AddDailySpinDoneToday();  // Saves.
    int GetDailySpinsDoneToday() const { return player.dailySpinsDoneToday; }
    int GetDailySpinsDoneInALifetime() const { return player.dailySpinsDoneInALifetime; }
    DateTime GetTimeToResetDailySpins() const { return player.timeToResetDailySpin; }
    double GetTotalSecondsToNextDailySpin() const { return (player.timeToResetDailySpin - Now()).TotalSeconds(); }

    bool IsAbleToClaimDailyChest() const { return player.chestTimer < Now(); }
    bool IsAbleToClaimDailyPremiumChest() const { return player.premiumChestTimer < Now(); }
    bool IsAbleToClaimAnyDailyChest() const { return IsAbleToClaimDailyChest() || IsAbleToClaimDailyPremiumChest(); }
    bool HasAnyChestBeenClaimed() const { return !IsAbleToClaimDailyChest() || !IsAbleToClaimDailyPremiumChest(); }
    DateTime GetADailyChestTimer() const { return std::min(player.premiumChestTimer, player.chestTimer); }
    DateTime GetDailyChestTimer() const { return player.chestTimer; }
    DateTime GetDailyPremiumChestTimer() const { return player.premiumChestTimer; }
    void SetDailyChestTimer();
    void SetDailyPremiumChestTimer();

    // ---- State and events ----

    PlayerData player;
    bool ready = false;
    // While set, saves also store the items lying in the machine.
    bool SaveAllowed = false;

    engine::Event<int /*newTotalAmount*/, int /*oldAmount*/, bool /*isGranting*/, bool /*enableSound*/> OnChangeCoins;
    engine::Event<int /*newAmount*/, int /*oldAmount*/, bool /*enableSound*/> OnChangePremiumCurrency;
    engine::Event<std::string /*currency*/, int /*oldAmount*/, int /*newAmount*/> OnChangeInGameCurrency;
    engine::Event<> OnTutorialDone;
    engine::Event<std::string /*machineId*/> OnNewToyUnlockedInMachine;
    engine::Event<> OnShowStarterPack;
    engine::Event<std::string /*taskId*/> OnCompletedDailyTask;
    engine::Event<std::string /*taskId*/> OnDailyTaskIncreased;
    engine::Event<> OnResetDailyTasks;
    engine::Event<std::string /*puzzleId*/, int /*index*/> OnNewPuzzlePieceGranted;
    engine::Event<std::string /*puzzleId*/, int /*index*/> OnPuzzlePieceMarkedAsSeen;

private:
    static DateTime Now();

    enum class Origin { SaveFile, OtherCopy };
    void PlayOnWithADamagedTutorial(Origin origin);
    static bool IsResetting();
    void GrantFirstRunCoins();
    void RewardEarlyPlayer();
    void SaveAndInitialize();
    engine::Routine SaveAtEndOfFrame();
    void OnSaveWritten(const std::string& saveText);
    void MarkTutorialFinished();
    DateTime NextResetTime(const std::string& machineId) const;
    bool MovePassedTaskDeadline();
    void DrawDailyTasks();

    SaveFile saveFile_;
    bool mayWrite_ = false;
    DateTime loadedSaveTime_ = DateTime::Min();
    bool saveRequested_ = false;
    std::string json;          // The record as it was last prepared for saving.
    std::string dataRetained;  // The other copy, while the player chooses.
    std::function<void()> callback;
    std::optional<DateTime> debugTime;  // An end of the offer that holds for this run only.
    std::string currentMachineToDisplay;
};
