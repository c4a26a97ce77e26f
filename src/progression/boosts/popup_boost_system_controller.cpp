/*
 * Settles the payment for a boost before it is applied. Init uses up the player's free stock at
 * once when there is some, and otherwise shows the offer, which BuyBoost charges in gems. Both
 * ways meet in BuyBoostForSlot, which activates the button before it updates the slots bar.
 */
#include "progression/boosts/popup_boost_system_controller.h"

#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "progression/boosts/boost_controller.h"
#include "progression/slots/slots_controller.h"
#include "services/localization/localize_me.h"
#include "ui/util/util.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

void PopupBoostSystemController::Init(const Boost& offered, BoostController& button) {
    // Only the address is kept, so the row must outlive this popup's use of it.
    boost = &offered;
    bc = button;
    cost->SetText(std::to_string(boost->gemCost));
    tinting->SetRequiredCoins(boost->gemCost);
    LocalizeMe::Bind(title->GetNode(), boost->title_key);
    LocalizeMe::Bind(description->GetNode(), boost->description_key);

    PlayerManager& player = *PlayerManager::Instance();
    if (player.GetInGameCurrencyAmount(boost->currencyName) <= 0) {
        ShowBoostIcon();
        ShowPopup();
    } else if (player.SpendInGameCurrency(boost->currencyName, boost->currencyCost)) {
        BuyBoostForSlot();
    }
}

void PopupBoostSystemController::BuyBoost() {
    // Nothing is charged while the popup is not visible or before Init has given it a boost.
    if (!visible || !boost) return;
    if (!PlayerManager::Instance()->SpendGems(boost->gemCost)) return Util::OpenStore();
    HidePopup();
    BuyBoostForSlot();
}

void PopupBoostSystemController::BuyBoostForSlot() {
    bc->ButtonActive(true);
    if (const Ref<SlotsController> bar = SlotsController::Find()) {
        bar->ApplyBoostAnimations();
        bar->CheckForSlotsArt();
    }
}

void PopupBoostSystemController::ShowBoostIcon() {
    Utils::HideAllChildren(*boosts);
    Utils::ShowAChildren(*boosts, boost->id);
}
