/*
 * Changes the player's balances of coins, gems and in-game currencies, and pays out store
 * products. Gains and spending of coins and gems both end in GrantCoins and GrantGems, where
 * spending is a negative amount. In-game currencies live in a map and can have a maximum. A change
 * is reported by an event, unless the caller opted out, and the record is then saved. Listeners
 * get the old and the new balance.
 */
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "platform/preferences.h"
#include "progression/rewards/reward_manager.h"

namespace {

constexpr const char* kLimitedSale = "REWARD_LIMITED_SALE";

// Applies the amount if asked to, and answers the balance that the change is reported to start from.
int ChangeBalance(int& balance, int amount, bool grant) {
    // With a balance of 100 and an amount of 50, the balance becomes 150 and 100 is returned.
    if (grant) return std::exchange(balance, Utils::SaturatingAdd(balance, amount));
    // Here the balance already contains the amount: at 150 with an amount of 50, the reported
    // start is 100 and the balance stays. The wider type lets even the lowest int be negated
    // without overflow.
    return Utils::SaturatingAdd(balance, -std::int64_t{amount});
}

bool IsBoostToken(const std::string& currency) {
    return currency == "boost_speedup" || currency == "boost_doublereward" || currency == "boost_guaranteedtoy";
}

}  // namespace

void PlayerManager::GrantCoins(int amount, bool grant, bool inform, bool enableSound) {
    const int oldAmount = ChangeBalance(player.coins, amount, grant);
    // The balance is read after the change, so listeners see the new value first and the one to
    // count from second.
    if (inform) OnChangeCoins.Raise(player.coins, oldAmount, amount > 0, enableSound);
    SavePlayer();
}

void PlayerManager::GrantGems(int amount, bool grant, bool inform, bool enableSound) {
    const int oldAmount = ChangeBalance(player.premiumCurrency, amount, grant);
    if (inform) OnChangePremiumCurrency.Raise(player.premiumCurrency, oldAmount, enableSound);
    SavePlayer();
}

bool PlayerManager::GiveCoins(int amount, bool grant, bool inform, bool enableSound) {
    // Zero and negative amounts are turned down, so this can't be used to take coins away.
    if (amount > 0) GrantCoins(amount, grant, inform, enableSound);
    return amount > 0;
}

bool PlayerManager::GiveGems(int amount, bool grant, bool inform, bool enableSound) {
    if (amount > 0) GrantGems(amount, grant, inform, enableSound);
    return amount > 0;
}

bool PlayerManager::SpendCoins(int amount) {
    // A negative amount has to be refused, because negating it below would turn the spending into
    // a gain.
    if (amount <= 0 || player.coins < amount) return false;
    GrantCoins(-amount);
    return true;
}

bool PlayerManager::SpendGems(int amount) {
    if (amount <= 0 || player.premiumCurrency < amount) return false;
    GrantGems(-amount);
    return true;
}

bool PlayerManager::HasEnoughCurrency(const std::string& currencyId, int amount) const {
    if (currencyId == "COIN") return player.coins >= amount;
    if (currencyId == "GEM") return player.premiumCurrency >= amount;
    // Currencies other than coins and gems count as affordable, and ChargeCurrency takes nothing
    // for them.
    return true;
}

void PlayerManager::ChargeCurrency(const std::string& currencyId, int amount) {
    // A negative price would pay the player. The balance itself is not checked here, so
    // HasEnoughCurrency has to be asked first.
    if (amount < 0) return;
    if (currencyId == "COIN") GrantCoins(-amount);
    if (currencyId == "GEM") GrantGems(-amount);
}

void PlayerManager::GiveInGameCurrency(const std::string& currency, int amount) {
    engine::log::Info("HERE: {}", currency);
    if (IsBoostToken(currency)) platform::Prefs().SetInt("TutorialArrow_" + currency, 1);

    // A currency that the player never held gets its entry here, starting at 0.
    int& held = player.inGameCurrency[currency];
    const int oldAmount = ChangeBalance(held, amount, true);
    // A maximum of 0 or less means no limit. With 8 held, 5 given and a maximum of 10, the sum of
    // 13 is cut to 10 and the event reports 8 to 10.
    if (const int cap = Currency::GetCurrencyMaximum(currency); cap > 0) held = std::min(held, cap);
    OnChangeInGameCurrency.Raise(currency, oldAmount, held);
    SavePlayer();
}

bool PlayerManager::SpendInGameCurrency(const std::string& currency, int amount, bool controlEventOutside) {
    int* held = player.inGameCurrency.Find(currency);
    // An amount of 0 passes if the currency has an entry, while a currency without one is refused
    // even then.
    if (!held || amount < 0 || *held < amount) return false;
    *held -= amount;
    // A caller that sets controlEventOutside raises the event itself, at a moment of its choice,
    // through TriggerOnChangeInGameCurrency.
    if (!controlEventOutside) TriggerOnChangeInGameCurrency(currency);
    SavePlayer();
    return true;
}

void PlayerManager::TriggerOnChangeInGameCurrency(const std::string& currency) {
    const int held = GetInGameCurrencyAmount(currency);
    // Old and new amount are the same, so listeners learn the current balance without a difference
    // to count through.
    OnChangeInGameCurrency.Raise(currency, held, held);
}

void PlayerManager::GiveStoreItemToPlayer(const std::string& productId) {
    const IAP* product = FindRow(DAO::Data().Store.IAP, &IAP::id, productId);
    if (!product) return;

    if (product->givenType == "COIN") {
        GrantCoins(product->givenAmount);
    } else if (product->givenType == "GEM") {
        // Set before the gems are granted, because GrantGems saves the record and the flag is to
        // be in that save.
        player.premiumUser = true;
        GrantGems(product->givenAmount);
    } else if (engine::Contains(Currency::GetAllInGameCurrencies(), product->givenType)) {
        GiveInGameCurrency(product->givenType, product->givenAmount);
    } else {
        // A type that is no currency is taken as the id of a reward.
        RewardManager::Instance()->RewardPlayer(product->givenType);
        if (product->givenType == kLimitedSale) player.buyLimitedOffer = true;
        // Saves after the flag was set, so that the limited sale is recorded with it.
        SavePlayer();
    }
}

bool PlayerManager::HasCurrency(const IAP& item) const {
    return item.chargesType == "GEM" && player.premiumCurrency >= item.chargesAmount;
}

bool PlayerManager::BuyCoins(const IAP& item) {
    // HasCurrency lets a negative price through, since any balance of 0 or more exceeds it. The
    // second test keeps such a price from adding gems.
    if (!HasCurrency(item) || item.chargesAmount < 0) return false;
    GrantGems(-item.chargesAmount);
    GrantCoins(item.givenAmount);
    return true;
}
