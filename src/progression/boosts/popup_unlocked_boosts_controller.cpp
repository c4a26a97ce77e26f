/*
 * Hands out newly reached boosts one popup at a time. When the CollectEggController popup closes,
 * the reached boosts join the queue and the first is taken; when this popup closes, the same
 * handler takes the next. The subscription ends once no boost is left to unlock.
 */
#include "progression/boosts/popup_unlocked_boosts_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "progression/opening/collect_egg_controller.h"
#include "services/localization/localize_me.h"

void PopupUnlockedBoostsController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        // A player who already has every boost never gets the subscription.
        if (!CheckIfAllUnlocked()) OnPopupToggling().Subscribe(*this, &PopupUnlockedBoostsController::AfterToggling);
    });
}

bool PopupUnlockedBoostsController::CheckIfAllUnlocked() const {
    const Rows<Boost>& all = Boost::GetAllBoosts();
    return std::all_of(all.begin(), all.end(),
                       [](const Boost* boost) { return PlayerManager::Instance()->IsUnlocked(boost->id); });
}

void PopupUnlockedBoostsController::AfterToggling(bool isShowing, Ref<Node> popup) {
    if (isShowing) return;
    if (popup->Name() == CollectEggController::kName) {
        for (const Boost* reached : Boost::GetBoostForAmountOfToys()) queue.push_back(reached);
    } else if (popup.Get() != &GetNode()) {
        // Other popups closing must not advance the queue.
        return;
    }
    if (queue.empty()) return;

    // This refers to the row itself and not to the queue's element, so it stays valid after
    // pop_front.
    const Boost& next = *queue.front();
    queue.pop_front();
    // The same boost can be queued more than once; this check keeps its free amount from being
    // given twice.
    if (!PlayerManager::Instance()->IsUnlocked(next.id)) Unlock(next);
    if (CheckIfAllUnlocked()) OnPopupToggling().Unsubscribe(*this);
}

void PopupUnlockedBoostsController::Unlock(const Boost& boost) {
    PlayerManager::Instance()->GiveInGameCurrency(boost.currencyName, boost.freeAmount);
    PlayerManager::Instance()->SetUnlockable(boost.id);

    Utils::HideAllChildren(*boostIcons);
    Utils::ShowAChildren(*boostIcons, boost.id);
    LocalizeMe::Bind(title->GetNode(), boost.title_key);
    LocalizeMe::Bind(description->GetNode(), boost.description_key);
    amountOfFreeBoosts->SetText(std::to_string(boost.freeAmount));
    ShowPopup();
}
