#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "foundation/data/rows/economy.h"
#include "foundation/data/rows/tasks.h"
#include "foundation/player/item_data.h"

// The egg in a hatching slot.
struct PlayerSlotContains {
    engine::DateTime time;  // When it is ready; DateTime::Min() until its countdown starts.
    std::string element;    // The egg's id.
    int index = 0;
    std::vector<std::string> appliedBoosts;
    ENGINE_FIELDS(time, element, index, appliedBoosts)
};

struct BoostDefinition {
    engine::DateTime availableUntil;
    Boost BoostActive;
    ENGINE_FIELDS(availableUntil, BoostActive)
};

// All of the player's progress. The names and the order of the fields are the save file's format, so fields that
// nothing reads any more stay. PlayerManager is its only writer.
struct PlayerData {
    template <class Value>
    using Map = engine::OrderedMap<std::string, Value>;
    using Ids = std::vector<std::string>;
    using DateTime = engine::DateTime;

    static constexpr int kTutorialDoneStep = 7;
    static constexpr int kSlotCount = 3;
    // The counter of a type of daily task, once that task is completed.
    static constexpr int kTaskCompleted = -1;

    // A new player's record, begun now.
    PlayerData();
    static Map<int> FreshTaskCounters();

    std::string ToJson() const;
    // Nothing for the text "null". Throws engine::JsonError.
    static std::optional<PlayerData> FromJson(std::string_view text);

    std::string id;
    int coins = 10;
    int premiumCurrency = 0;  // Gems.
    bool tutorialDone = false;
    int tutorialStep = 0;
    bool ratedUs = false;
    DateTime StartedPlaying;
    bool limitedOfferExpired = false;
    int slotsAmount = kSlotCount;
    int freeSlotsAmount = 1;  // The slots that are unlocked.
    std::string currentMachine;
    std::vector<std::optional<PlayerSlotContains>> elementsInSlot;
    Map<Ids> collection;
    Ids blacklistedEggs;
    Ids collectedToys;
    Map<DateTime> timeToGetCoinsPerToy;
    std::vector<ItemPlayerData> itemsInTheMachine;  // From before there were several machines.
    Map<std::vector<ItemPlayerData>> itemsInTheMachineByMachine;
    int spawnedAdsAmount = 0;
    int currentMachineResets = 0;  // From before there were several machines.
    Map<int> currentMachineResetsByMachine;
    DateTime timeOfLastReset;  // From before there were several machines.
    Map<DateTime> timeOfLastResetByMachine;
    Map<DateTime> timeOfMachineReset;  // When each machine refills next.
    DateTime nextItemGrantingCoins = DateTime::Max();
    int eggsOpenedAllTime = 0;
    int grabAttemptsAllTime = 0;
    bool freeResetRedeemed = false;
    int freeResetsEarned = 0;
    Ids passcodesEarned;
    double playTimeInSeconds = 0;
    bool isLinkedToGooglePlay = false;
    Map<int> dailyTasks = FreshTaskCounters();  // By task type.
    DateTime timeToResetDailyTasks;
    Map<Task> dailyTasksAssigned;  // By task id.
    Map<bool> dailyTaskDone;       // By task id: false once completed, true once claimed.
    std::string currentHat = "HAT_000";
    Ids ownedHats;
    DateTime LastSavedTime;  // Min() for a record that was never saved.
    bool didBuyOrMissLimitedOffer = false;
    bool hasReceivedAnyAchievement = false;
    Ids machineUnlockedSeenNotifications;
    Ids machineUnlockedPrizeRedeemed;
    int migrationVersion = 1;
    int GooglePlayStatus = -1;
    int painPoint = -1;  // The eggs after which a new toy is certain.
    int eggsOpened = 0;  // Since the last such toy.
    int funNumber = -1;
    Ids machinesUnlocked;
    Map<DateTime> machinesAdCooldown;
    DateTime limitedOfferTime;
    bool premiumUser = false;
    bool buyLimitedOffer = false;
    Map<int> inGameCurrency;
    Ids hatsSeen;
    Map<std::vector<BoostDefinition>> activeBoost;  // By slot name.
    DateTime timeOfLastFlyingAdSeen;
    DateTime timeToResetDailySpin;
    int dailySpinsDoneToday = 0;
    int dailySpinsDoneInALifetime = 0;
    Ids unlockables;
    DateTime premiumChestTimer;
    DateTime chestTimer;
    std::optional<std::string> currentPuzzle;
    Map<std::vector<int>> piecesIndexesPerPuzzle;
    Map<std::vector<int>> unseenPiecesIndexesPerPuzzle;
    Ids videoRewardsPaid;  // The ids of rewarded videos' promises whose payment this record holds.
    // The store's transactions whose goods this record holds, while the store may still deliver them again.
    Ids transactionsGranted;
    Ids offerWallCreditsPaid;  // The ids of the offer wall's credits whose payment this record holds.

    ENGINE_FIELDS(id, coins, premiumCurrency, tutorialDone, tutorialStep, ratedUs, StartedPlaying, limitedOfferExpired,
                  slotsAmount, freeSlotsAmount, currentMachine, elementsInSlot, collection, blacklistedEggs,
                  collectedToys, timeToGetCoinsPerToy, itemsInTheMachine, itemsInTheMachineByMachine, spawnedAdsAmount,
                  currentMachineResets, currentMachineResetsByMachine, timeOfLastReset, timeOfLastResetByMachine,
                  timeOfMachineReset, nextItemGrantingCoins, eggsOpenedAllTime, grabAttemptsAllTime, freeResetRedeemed,
                  freeResetsEarned, passcodesEarned, playTimeInSeconds, isLinkedToGooglePlay, dailyTasks,
                  timeToResetDailyTasks, dailyTasksAssigned, dailyTaskDone, currentHat, ownedHats, LastSavedTime,
                  didBuyOrMissLimitedOffer, hasReceivedAnyAchievement, machineUnlockedSeenNotifications,
                  machineUnlockedPrizeRedeemed, migrationVersion, GooglePlayStatus, painPoint, eggsOpened, funNumber,
                  machinesUnlocked, machinesAdCooldown, limitedOfferTime, premiumUser, buyLimitedOffer, inGameCurrency,
                  hatsSeen, activeBoost, timeOfLastFlyingAdSeen, timeToResetDailySpin, dailySpinsDoneToday,
                  dailySpinsDoneInALifetime, unlockables, premiumChestTimer, chestTimer, currentPuzzle,
                  piecesIndexesPerPuzzle, unseenPiecesIndexesPerPuzzle, videoRewardsPaid, transactionsGranted,
                  offerWallCreditsPaid)
};
