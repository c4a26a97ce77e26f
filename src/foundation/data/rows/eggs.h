#pragma once

#include "foundation/data/base_dao.h"

// What is given in place of something that the player owns, from this many toys on.
struct EggRewardOnDuplicate : BaseDAO {
    std::string id;
    int amountOfToys = 0;
    std::string rewardOnDuplicate;
    ENGINE_FIELDS(id, amountOfToys, rewardOnDuplicate)
};

struct Egg : BaseDAO {
    std::string id;
    std::string rarity;
    std::string assetPath;  // Begins with the id of its machine.
    std::string minigameAsset;
    int timer = 0;
    int contentAmount = 0;
    std::string contentId;
    int coinCost = 0;
    std::string eggDescription;
    std::string eggRewardOnDuplicateId;
    int guaranteeToyOnDuplicateChance = 0;
    ENGINE_FIELDS(id, rarity, assetPath, minigameAsset, timer, contentAmount, contentId, coinCost, eggDescription,
                  eggRewardOnDuplicateId, guaranteeToyOnDuplicateChance)

    static void Prefetch();
    static const Egg* GetEgg(const std::string& eggId);
    static std::vector<std::string> GetContentIdForListOfEggs(const std::vector<std::string>& eggs);
    // Any of the tiers that the count reaches, with equal chance. -1 counts the toys of the current machine.
    static const EggRewardOnDuplicate* GetEggRewardOnDuplicate(const std::string& eggRewardOnDuplicateId,
                                                               int toysOwned);
};

// The chance of a new toy for a player who owns exactly this many.
struct EggContent : BaseDAO {
    std::string eggContentId;
    int amountOfToys = 0;
    int probability = 0;
    ENGINE_FIELDS(eggContentId, amountOfToys, probability)

    static void Prefetch() { Init(); }
    static void Init();
    static const RowIndex<EggContent>& GetAllEggContent();  // By content id.
    static const Rows<EggContent>& GetListOfEggcontent(const Egg& egg);
    static Rows<EggContent> GetContetnOfEgg(const std::string& eggId);
    static int GetAmountOfContentForEgg(const std::string& eggId);
    // Both by egg id.
    static std::map<std::string, Rows<EggContent>> GetContentOfAllEgg();
    static std::map<std::string, int> GetAmountOfAllEggs();
};

struct EggDescription : BaseDAO {
    std::string id;
    std::string description;
    ENGINE_FIELDS(id, description)
};
