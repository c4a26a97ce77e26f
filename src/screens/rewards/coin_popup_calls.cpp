/*
 * Lets other features hold back the coin popup's video bonus, or show coins without granting them
 * again.
 */
#include "screens/rewards/coin_popup_calls.h"

#include "foundation/data/dao.h"
#include "screens/rewards/popup_get_coin_controller.h"
#include "ui/popups/find_popup.h"

void WithholdCoinBonusFor(float seconds) {
    // Asking for 20 seconds at run time 100 stores 60, so the 60-second spacing ends at 120.
    PopupGetCoinController::lastCoinsAdAt() =
        PopupGetCoinController::RunTime() + seconds - PopupGetCoinController::kBonusSpacing;
}

void ShowGrantedCoins(int amount) {
    const Coin* coin = FindRow(DAO::Data().Items.Coin, &Coin::id, "COIN_01");
    const auto popup = FindPopup<PopupGetCoinController>();
    if (coin && popup) popup->Init(Coin(*coin, amount), false, false, true, true);
}
