#pragma once

#include "engine/core/date_time.h"
#include "foundation/data/base_dao.h"

struct PuzzleConfig;

// A claw machine, which is a world.
struct Machine : BaseDAO {
    std::string id;
    std::string contentDataId;
    int slot2GemPrice = 0;
    std::string slot2GemPrefab;
    int slot3GemPrice = 0;
    std::string slot3GemPrefab;
    int resetPrice = 0;
    std::string resetCurrency;
    std::string resetCurrencyPrefab;
    std::string clawMachineAssetPath;
    std::string backgroundAssetPath;
    std::string slotAssetPath;
    std::string collectionAssetPath;
    std::string machineName;
    int toysToUnlockAmount = 0;
    std::string backgroundMusic;
    std::string rewardIdOnUnlock;
    int gemsUnlockAmount = 0;
    int emptyResetPrice = 0;
    int adCooldown = 0;  // Seconds between two resets paid with a video.
    std::string worldBackgroundPrefab;
    std::string WorldContainerPrefab;
    bool IsLocked = false;
    std::string timeLimitedStart;  // "2027-03-01T00:00:00", or empty for a world that is always there.
    std::string timeLimitedEnd;
    std::string mainSceneStickerIconPrefab;
    std::string puzzleGalleryBackgroundPrefab;
    ENGINE_FIELDS(id, contentDataId, slot2GemPrice, slot2GemPrefab, slot3GemPrice, slot3GemPrefab, resetPrice,
                  resetCurrency, resetCurrencyPrefab, clawMachineAssetPath, backgroundAssetPath, slotAssetPath,
                  collectionAssetPath, machineName, toysToUnlockAmount, backgroundMusic, rewardIdOnUnlock,
                  gemsUnlockAmount, emptyResetPrice, adCooldown, worldBackgroundPrefab, WorldContainerPrefab, IsLocked,
                  timeLimitedStart, timeLimitedEnd, mainSceneStickerIconPrefab, puzzleGalleryBackgroundPrefab)

    static constexpr const char* kFirstId = "MACHINE_0001";
    // As toysToUnlockAmount: only gems unlock the machine.
    static constexpr int kGemsOnly = 9999;

    bool isTimeLimited() const { return !timeLimitedStart.empty(); }
    bool HasReadableWindow() const;
    // A window that cannot be read ended long ago.
    engine::DateTime timeLimitedStartParsed() const;
    engine::DateTime timeLimitedEndParsed() const;
    bool IsWithinWindow(engine::DateTime now) const {
        return timeLimitedStartParsed() <= now && now < timeLimitedEndParsed();
    }

    static void Prefetch();
    static const Rows<Machine>& GetAll();
    static const Machine* GetMachineById(const std::string& machineId);
    // The last machine before the first one that the player's toys do not reach.
    static const Machine* GetMachineByUnlockToys();
    static const Rows<PuzzleConfig>& GetPuzzlesByMachine(const std::string& machineId);
};

// A total of owned toys at which the player hears how near a machine is.
struct MachineUnlockToast : BaseDAO {
    std::string id;  // The machine.
    int amountOfToys = 0;
    ENGINE_FIELDS(id, amountOfToys)

    static void Prefetch();
    static const MachineUnlockToast* GetMachineUnlockToastByToys(const std::string& machineId, int toysAmount);
};

// How long a machine takes to refill, from this many of its toys on.
struct ResetContentTime : BaseDAO {
    std::string id;
    int secondsForReset = 0;
    int amountOfToys = 0;
    std::string machineId;
    ENGINE_FIELDS(id, secondsForReset, amountOfToys, machineId)

    static void Prefetch();
    // The last row of the machine that the count reaches.
    static const ResetContentTime* GetByToysAmount(const std::string& machineId, int toysAmount);
};
