/*
 * Works out video rewards from tiers of owned toys, or from a single config value.
 */
#include "progression/catalogs/ad_coins_manager.h"

#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"

int AdCoinsManager::GetCoinsAmountPerToysOwned() {
    const int ownedToys = PlayerManager::Instance()->GetCollectedToysCount();
    int coins = 0;
    for (const AdCoinsPerToys* tier : All()) {
        // Relies on tiers in ascending order: with tiers at 0, 10 and 20, 15 toys stop at 20 and
        // keep the reward of 10.
        if (tier->amountOfToys > ownedToys) break;
        coins = tier->coinsReward;
    }
    return coins;
}

int AdCoinsManager::GetCoinsForFlyingAd() const {
    return Config::GetInt("coins_per_ad");
}

Rows<AdCoinsPerToys> AdCoinsManager::LoadRows() const {
    return AllRows(DAO::Data().Parameters.AdCoinsPerToys);
}
