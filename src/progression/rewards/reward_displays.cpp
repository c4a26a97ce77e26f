/*
 * Turns granted rewards into callbacks that open their popups later. DisplaysFor picks a callback
 * by the reward's type and gives it copies of what it needs. The popup, and the catalog row where
 * one is needed, are looked up only when the callback's turn comes. If either is missing the
 * callback answers false, and the queue goes on to the next one instead of waiting for a popup
 * that never closes.
 */
#include "progression/rewards/reward_displays.h"

#include "engine/core/lists.h"
#include "foundation/player/player_manager.h"
#include "platform/preferences.h"
#include "progression/catalogs/hat_manager.h"
#include "progression/catalogs/item_catalogs.h"
#include "progression/catalogs/toy_manager.h"
#include "progression/opening/collect_egg_controller.h"
#include "progression/rewards/coin_rules.h"
#include "progression/rewards/reward_keys.h"
#include "screens/rewards/popup_get_coin_controller.h"
#include "screens/rewards/popup_get_gem_controller.h"
#include "screens/rewards/popup_get_hat_controller.h"
#include "screens/rewards/popup_get_in_game_currency_popup_controller.h"
#include "screens/rewards/popup_get_puzzle_controller.h"
#include "ui/popups/find_popup.h"

namespace {

// Each of these answers whether a popup opened.

bool ShowCoins(const std::string& coinId, int amount) {
    const Coin* coin = CoinManager::Instance()->GetOneById(coinId);
    const auto popup = FindPopup<PopupGetCoinController>();
    if (!coin || !popup) return false;
    // The flag serves one popup and is cleared here. That popup gets the row's plain amount
    // instead of the settled one: for a row of 100 coins with a quantity of 3, it starts from 100
    // and not 300.
    if (platform::Prefs().GetInt(reward_keys::kGotCoin) == 1) {
        platform::Prefs().SetInt(reward_keys::kGotCoin, 0);
        amount = coin->coinsAmount;
    }
    // The popup receives a new Coin that carries the amount, so the catalog's row keeps its own.
    popup->Init(Coin(*coin, amount), false, true, false, true);
    return true;
}

bool ShowGems(const Reward& reward) {
    const Gem* gem = GemManagar::Instance()->GetOneById(reward.itemId);
    const auto popup = FindPopup<PopupGetGemController>();
    if (!gem || !popup) return false;
    const int amount = gem->gemsAmount * reward.quantity;
    popup->Init(gem->assetPath, amount);
    popup->ShowPopup();
    PlayerManager::Instance()->GiveGems(amount, false, true, true);
    return true;
}

bool ShowToy(const Reward& reward) {
    const Toy* toy = ToyManager::Instance()->GetToy(reward.itemId);
    const auto popup = FindPopup<CollectEggController>();
    if (!toy || !popup) return false;
    popup->GrantEggReward(toy, nullptr, false, false, false);
    return true;
}

bool ShowHat(const Reward& reward) {
    const Hat* hat = HatManager::Instance()->GetHat(reward.itemId);
    // GrantHat is not handed the popup, so its presence is tested first. Otherwise the queue would
    // be told that something opened when nothing could.
    if (!hat || !FindPopup<PopupGetHatController>()) return false;
    HatManager::Instance()->GrantHat(*hat, false);
    return true;
}

bool ShowCurrency(const Reward& reward) {
    const auto popup = FindPopup<PopupGetInGameCurrencyPopupController>();
    // Init has the last word: when it answers false, the queue passes on to the next display.
    return popup && popup->Init(reward.itemId, reward.quantity);
}

bool ShowPuzzlePiece(const Reward& reward) {
    const auto popup = FindPopup<PopupGetPuzzleController>();
    if (popup) popup->Init(reward.quantity);
    return static_cast<bool>(popup);
}

}  // namespace

DisplayQueue DisplaysFor(const std::vector<Reward>& rewards, const std::vector<std::string>& newToys,
                         const std::vector<std::string>& newHats) {
    DisplayQueue displays;
    for (const Reward& reward : rewards) {
        // The callback holds its own copy of the reward, because the list that the loop refers to
        // may be gone by the time the queue runs it.
        const auto add = [&](bool (*show)(const Reward&)) { displays.Add([show, reward] { return show(reward); }); };
        if (reward.type == "COINS") {
            // The amount is fixed now: by the popup's turn, another reward may have named another source.
            displays.Add(
                [id = reward.itemId, amount = coin_rules::AmountToShow(reward)] { return ShowCoins(id, amount); });
        }
        if (reward.type == "GEMS") add(ShowGems);
        // A toy that was owned already is not in newToys. The reward paid in its place brings its
        // own popup.
        if (reward.type == "TOY" && engine::Contains(newToys, reward.itemId)) add(ShowToy);
        if (reward.type == "HAT" && engine::Contains(newHats, reward.itemId)) add(ShowHat);
        if (reward.type == "INGAMECURRENCY") add(ShowCurrency);
        if (reward.type == "PUZZLE") add(ShowPuzzlePiece);
    }
    return displays;
}
