#pragma once

#include "foundation/data/base_dao.h"

struct Toy : BaseDAO {
    std::string id;
    std::string machineId;
    std::string asset;
    std::string name;
    std::string description;
    int freeCoins = 0;
    int timeToGetFreeCoins = 0;
    std::string rarity;
    int checklist = 0;  // 1 for a toy that daily tasks give, 0 for one that hatches from eggs.
    int sortOrder = 0;
    std::string minigameAsset;
    std::string rewardOnDuplicateId;
    ENGINE_FIELDS(id, machineId, asset, name, description, freeCoins, timeToGetFreeCoins, rarity, checklist, sortOrder,
                  minigameAsset, rewardOnDuplicateId)

    static void PreFetch();
    static const RowIndex<Toy>& FetchToysPerMachine();  // By machine.
    static Rows<Toy> GetAllToys();                      // By sortOrder.
    static const Rows<Toy>& GetAllToysPerMachine(const std::string& machineId);
    // Those that hatch from eggs. An empty id is the current machine.
    static Rows<Toy> GetAllToysThatAppearInMachine(const std::string& machineId = {});
};

struct Hat : BaseDAO {
    std::string id;
    std::string collectionAsset;
    std::string uiAsset;
    std::string minigameAsset;  // The claw that wears it.
    std::string name;
    std::string description;
    std::string howToUnlock;
    std::string urlDownload;
    std::string iap;
    int buyPrice = 0;  // Negative when no currency buys it.
    std::string buyCurrency;
    int sortOrder = 0;
    std::string rarity;
    std::string machineId;
    std::string rewardOnDuplicateId;
    ENGINE_FIELDS(id, collectionAsset, uiAsset, minigameAsset, name, description, howToUnlock, urlDownload, iap,
                  buyPrice, buyCurrency, sortOrder, rarity, machineId, rewardOnDuplicateId)

    static void Prefetch();
    // By sortOrder, without the hats of machines that the data locks.
    static const Rows<Hat>& GetAllHats();
};
