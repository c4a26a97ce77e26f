#include "screens/rewards/coin_popup_calls.h"

#include "foundation/data/dao.h"
#include "screens/rewards/popup_get_coin_controller.h"
#include "ui/popups/popup_manager.h"

void WithholdCoinBonusFor(float seconds) {
    constexpr float kBonusSpacing = 60;
    PopupGetCoinController::lastCoinsAdAt() = PopupGetCoinController::RunTime() + seconds - kBonusSpacing;
}

void ShowGrantedCoins(int amount) {
    const Coin* coin = FindRow(DAO::Data().Items.Coin, &Coin::id, "COIN_01");
    const auto popup = PopupManager::Find<PopupGetCoinController>(PopupGetCoinController::kName);
    if (coin && popup) popup->Init(Coin(*coin, amount), false, false, true, true);
}
