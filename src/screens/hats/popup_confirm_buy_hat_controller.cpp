/*
 * Puts the price question for one hat and, on a yes, charges the player before calling the action
 * that hands the hat over.
 */
#include "screens/hats/popup_confirm_buy_hat_controller.h"

#include "foundation/player/player_manager.h"
#include "screens/hats/hat_price.h"
#include "services/localization/localize_me.h"

void PopupConfirmBuyHatController::Init(const Hat& hat, std::function<void()> onBuy) {
    hatToBuy = &hat;
    onBuyAction = std::move(onBuy);
    hatImageContainer->sprite = hat.uiAsset;
    LocalizeMe::Bind(hatName->GetNode(), hat.name);
    ShowHatPrice(hat, *hatButtonPrice, *hatButtonCurrency);
    ShowPopup();
}

void PopupConfirmBuyHatController::ConfirmBuyHat() {
    // The popup closes before the charge, so a second tap stops here. Ownership and funds are
    // tested again because they may have changed while the question was open.
    if (!visible) return;
    ToggleVisibility();
    PlayerManager& player = *PlayerManager::Instance();
    if (player.HasHat(hatToBuy->id)) return;
    if (!player.HasEnoughCurrency(hatToBuy->buyCurrency, hatToBuy->buyPrice)) return Util::OpenStore();
    player.ChargeCurrency(hatToBuy->buyCurrency, hatToBuy->buyPrice);
    onBuyAction();
}
