#pragma once

#include "foundation/data/base_dao.h"
#include "foundation/data/currencies.h"

// A product of the store.
struct IAP : BaseDAO {
    std::string id;
    std::string givenName;
    std::string givenType;  // COIN, GEM, an in-game currency or a reward id.
    int givenAmount = 0;
    std::string givenPrefab;
    std::string chargesType;  // PREMIUM, COIN or GEM.
    int chargesAmount = 0;
    std::string chargesPrefab;
    std::string itemPrefab;
    std::string descriptionBuy;
    ENGINE_FIELDS(id, givenName, givenType, givenAmount, givenPrefab, chargesType, chargesAmount, chargesPrefab,
                  itemPrefab, descriptionBuy)
};

// One tier of a boost for a hatching slot.
struct Boost : BaseDAO {
    std::string id;  // SPEEDUP, DOUBLEREWARD or GUARANTEEDTOY.
    std::string name;
    std::string title_key;
    std::string description_key;
    std::string iap;
    int currentMachineUnlockedToys = 0;  // The tier.
    float reduce_time = 0;               // The share of the remaining time that SPEEDUP removes.
    int amount_of_rewards = 0;
    int guaranteedToy = 0;
    int activeTime = 0;
    int gemCost = 0;
    std::string currencyName;
    int currencyCost = 0;
    int freeAmount = 0;         // Tokens given when it unlocks.
    int toyUnlockedAmount = 0;  // The total of owned toys that unlocks it.
    ENGINE_FIELDS(id, name, title_key, description_key, iap, currentMachineUnlockedToys, reduce_time, amount_of_rewards,
                  guaranteedToy, activeTime, gemCost, currencyName, currencyCost, freeAmount, toyUnlockedAmount)

    static void Prefetch();
    static const Rows<Boost>& GetAllBoosts();
    static int maxUnlockedAmountOfToys();
    // The boosts that the player's toys have reached and that are not unlocked yet, earliest first.
    static Rows<Boost> GetBoostForAmountOfToys();
    // The highest tier of the boost that the count reaches.
    static const Boost* GetBoostPerAmountOfToys(const std::string& boostName, int toysAmount);
};

struct Conversion : BaseDAO {
    std::string currency_id;
    int min_amount = 0;
    int max_amount = 0;
    std::string charging_currency_id;
    float factor = 0;
    ENGINE_FIELDS(currency_id, min_amount, max_amount, charging_currency_id, factor)
};

struct Currency : BaseDAO {
    std::string id;  // "coin", "gem", "tickets" or the tokens of a boost.
    std::string titleKey;
    std::string descriptionKey;
    std::string name;
    int max = 0;  // The most that the player may hold, if above 0.
    std::string assetPath;
    std::string collectionAssetPath;
    std::string atlasName;
    ENGINE_FIELDS(id, titleKey, descriptionKey, name, max, assetPath, collectionAssetPath, atlasName)

    static void Prefetch();
    static std::vector<std::string> GetAllInGameCurrencies();
    static int GetCurrencyMaximum(const std::string& currencyId);
    static const Currency* GetCurrency(Currencies currency);
};
