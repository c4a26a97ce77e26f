/*
 * Reads the price once initialization is done. Accepting needs a visible popup and enough coins,
 * and otherwise does nothing; it then charges, starts the minigame and toggles the popup shut, so
 * a second tap is not charged.
 */
#include "progression/reset/popup_charge_coins_per_play_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/data/rows/config.h"
#include "foundation/player/player_manager.h"
#include "gameplay/controls/grab_button_behaviour.h"

void PopupChargeCoinsPerPlayController::OnStart() {
    InitializationManager::WhenReady(*this, [this] { ReadPrice(); });
}

void PopupChargeCoinsPerPlayController::ReadPrice() {
    coinsPerGame = Config::GetInt("coins_per_game");
    ChargeCoinsAmount->SetText(std::to_string(coinsPerGame));
}

void PopupChargeCoinsPerPlayController::AcceptChargeButton() {
    PlayerManager& player = *PlayerManager::Instance();
    if (!visible || player.GetCoins() < coinsPerGame) return;
    player.SpendCoins(coinsPerGame);
    gbb->StartMinigame();
    ToggleVisibility();
}
