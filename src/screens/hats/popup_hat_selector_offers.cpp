// The shelf's selected hat: showing it, wearing it, and the four ways of getting it.
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "progression/catalogs/hat_manager.h"
#include "screens/hats/hat_collection_controller.h"
#include "screens/hats/hat_price.h"
#include "screens/hats/popup_confirm_buy_hat_controller.h"
#include "screens/hats/popup_hat_selector_controller.h"
#include "screens/rewards/popup_get_hat_controller.h"
#include "screens/store/money_purchase.h"
#include "services/localization/localize_me.h"
#include "ui/links/minor_gate.h"
#include "ui/popups/popup_manager.h"
#include "ui/util/util.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

namespace {
enum class Offer { None, Free, Currency, Money, Link };

// The order decides: an owned hat has no offer, free goes before the paid ways, and a hat with
// both a link and an iap is offered by link. None stands both for owned and for not on sale, so a
// caller that cares must test ownership itself.
Offer OfferFor(const Hat& hat) {
    HatManager& hats = *HatManager::Instance();
    if (hats.PlayerOwnsThisHat(hat.id)) return Offer::None;
    if (hats.IsHatFree(hat.id)) return Offer::Free;
    if (!hat.urlDownload.empty()) return Offer::Link;
    if (!hat.iap.empty()) return Offer::Money;
    return hats.IsHatBuyable(hat.id) ? Offer::Currency : Offer::None;
}
}  // namespace

void PopupHatSelectorController::ShowSelectedHat(const std::string& hatId) {
    if (hatId.empty()) return;
    // exchange returns the id shown before, so the page turn and the animation are kept for a
    // different hat, while the refresh below also runs for the same one, whose state may have
    // changed.
    if (std::exchange(currentDisplayedHatId, hatId) != hatId) {
        ChangePageWithHat(hatId);
        AnimateContent();
    }
    RefreshSelectedHat();
}

void PopupHatSelectorController::AnimateContent() {
    constexpr float kSeconds = 0.15f;
    // Stops a tween still running from the last hat, so that two do not set the scale at once.
    tween::KillAll(*selectedHatContent);
    tween::Scale(selectedHatContent->SetScale(0), 1, kSeconds).SetEase(Ease::InBounce);
}

void PopupHatSelectorController::RefreshSelectedHat() {
    const Hat* hat = HatManager::Instance()->GetHat(currentDisplayedHatId);
    // An id without a row leaves the last hat's picture and buttons in place.
    if (!hat) return;
    RefreshSelectedHatInfo(*hat);
    RefreshBuyAndEquipButton(*hat);
}

void PopupHatSelectorController::RefreshSelectedHatInfo(const Hat& hat) {
    hatContainer->sprite = hat.uiAsset;
    LocalizeMe::Bind(hatName->GetNode(), hat.name);
    LocalizeMe::Bind(hatDescription->GetNode(), hat.description);
}

void PopupHatSelectorController::RefreshBuyAndEquipButton(const Hat& hat) {
    const PlayerManager& player = *PlayerManager::Instance();
    const Offer offer = OfferFor(hat);
    const bool worn = player.GetCurrentHatId() == hat.id;
    // A worn hat counts as owned whatever HasHat says, so it never gets the unlock hint. An
    // unowned hat with no offer does get it, with buyNowButton and equipNowButton both off.
    const bool owned = worn || player.HasHat(hat.id);

    buyNowButton->SetActive(offer == Offer::Free || offer == Offer::Currency);
    buyButtonFree->SetActive(offer == Offer::Free);
    buyButtonPayed->SetActive(offer != Offer::Free);
    buyNowButtonWithRealMoneyButton->SetActive(offer == Offer::Money);
    buyNowButtonDownloadButton->SetActive(offer == Offer::Link);
    unlockHintContainer->SetActive(offer == Offer::None && !owned);
    equipNowButton->SetActive(owned && !worn);
    equippedContainer->SetActive(worn);

    if (offer == Offer::Currency) ShowHatPrice(hat, *buyNowButtonPrice, *buyNowButtonCurrency);
    if (offer == Offer::Money) buyNowWithRealMoneyButtonPrice->SetText(MoneyPriceText(hat.iap));
    notEnoughCurrencyController->currencyToCheck = Util::CurrencyWithId(hat.buyCurrency);
    notEnoughCurrencyController->SetRequiredCoins(hat.buyPrice);
    LocalizeMe::Bind(buyNowWithDownloadButtonPrice->GetNode(), hat.howToUnlock);
    LocalizeMe::Bind(unlockHintText->GetNode(), hat.howToUnlock);
}

void PopupHatSelectorController::OnEquipNowTap() {
    HatManager& hats = *HatManager::Instance();
    const Hat* hat = hats.GetHat(currentDisplayedHatId);
    if (!hat || !hats.PlayerOwnsThisHat(hat->id)) return;
    hats.ChangeHat(*hat);
    RefreshSelectedHat();
}

void PopupHatSelectorController::BuySelectedHat() {
    const Hat* hat = HatManager::Instance()->GetHat(currentDisplayedHatId);
    if (!hat) return;
    // The offer is worked out again at the tap, so a hat that the player has come to own since the
    // last refresh is not paid for.
    switch (OfferFor(*hat)) {
        case Offer::None:
            return;
        case Offer::Free:
            return GrantHat(hat->id);
        case Offer::Currency:
            return BuyWithCurrency(*hat);
        case Offer::Money:
            return BuyWithMoney(hat->iap, [shelf = Ref(*this), hat](bool paid) {
                // The answer can arrive after the shelf is gone. The paid hat is then granted
                // straight to the player, without a popup or a refresh.
                if (paid) shelf ? shelf->GrantHat(hat->id) : PlayerManager::Instance()->GrantHat(hat->id);
            });
        case Offer::Link:
            OpenLinkThroughMinorGate(hat->urlDownload);
            return GrantHat(hat->id);
    }
}

void PopupHatSelectorController::BuyWithCurrency(const Hat& hat) {
    if (!PlayerManager::Instance()->HasEnoughCurrency(hat.buyCurrency, hat.buyPrice)) return Util::OpenStore();
    // GrantHat runs only after that popup has charged the price. The callback keeps a reference to
    // the hat, so it must be a catalogue row and not a local copy.
    if (const auto question = PopupManager::Find<PopupConfirmBuyHatController>(PopupConfirmBuyHatController::kName))
        question->Init(hat, OwnedBy(*this, [this, &hat] { GrantHat(hat.id); }));
}

void PopupHatSelectorController::GrantHat(const std::string& hatId) {
    // Ownership comes first, since the refreshes below read it to swap the buttons, unlock the
    // cell and count the hats.
    GrantHatToPlayer(hatId);
    RefreshSelectedHat();
    collectionController->AddItemToCollection(hatId);
    ShowPageIndicators();
}

void PopupHatSelectorController::GrantHatToPlayer(const std::string& hatId) {
    PlayerManager& player = *PlayerManager::Instance();
    player.GrantHat(hatId);
    player.MarkHatSeen(hatId);

    const Hat* hat = HatManager::Instance()->GetHat(hatId);
    const auto popup = PopupManager::Find<PopupGetHatController>(PopupGetHatController::kName);
    if (!hat || !popup) return;
    // hatId is captured by value because the callback outlives this call. SelectHatWithId needs an
    // unlocked cell, which GrantHat sees to after this method returns.
    const auto select = OwnedBy(*this, [this, hatId] { SelectHatWithId(hatId); });
    popup->Init(*hat, true, select, select);
}

void PopupHatSelectorController::DEBUG_GiveHat() {
    std::vector<std::string> lacking;
    for (const Hat* hat : HatManager::Instance()->GetAllHats()) {
        // Only hats the player lacks are drawn from, and nothing happens once none is left.
        if (!PlayerManager::Instance()->HasHat(hat->id)) lacking.push_back(hat->id);
    }
    if (!lacking.empty()) GrantHatToPlayer(Utils::PickAny(lacking));
}
