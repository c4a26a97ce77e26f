/*
 * Runs the starter pack popup around one deadline taken from the player manager. Opening it
 * refreshes the price and the countdown. An offer already over, a countdown at zero and a paid
 * purchase all end in TimesUp, which closes the popup if it is open and shows the ended notice.
 */
#include "screens/store/popup_buy_limited_offer.h"

#include "foundation/player/player_manager.h"
#include "platform/preferences.h"
#include "progression/rewards/reward_keys.h"
#include "screens/store/money_purchase.h"
#include "ui/badges/notification_button_manager.h"
#include "ui/effects/rotate_animation_behaviour.h"
#include "ui/widgets/timer_behaviour.h"

namespace {
constexpr char kProduct[] = "com.brasswick.tumbletta.starterpack";
}

void PopupBuyLimitedOffer::OnCreate() {
    timerBehaviour->OnTimerReachedZero.Subscribe(*this, &PopupBuyLimitedOffer::TimesUp);
}

void PopupBuyLimitedOffer::ToggleVisibility() {
    // Init runs while the popup is still hidden, so its TimesUp for an offer already over only
    // swaps the elements, and the popup then opens on the ended notice.
    if (!visible) Init();
    PopupBaseController::ToggleVisibility();
}

void PopupBuyLimitedOffer::Init() {
    price->SetText(MoneyPriceText(kProduct));
    timerBehaviour->StopTimer();
    const auto end = PlayerManager::Instance()->CalculateTimeLimitedOffer();
    if (!end) return TimesUp();
    EnableTimedElements(true);
    timerBehaviour->StartCountdown(*end, 1);
}

void PopupBuyLimitedOffer::EnableTimedElements(bool show) {
    timerText->SetActive(show);
    timerEnded->SetActive(!show);
    limitedOfferButton->SetActive(show);
    livingClock->SetEnabled(show);
}

void PopupBuyLimitedOffer::TimesUp() {
    // This toggle can only close, because visible is true, and for the same reason it does not run
    // Init again.
    if (visible) ToggleVisibility();
    EnableTimedElements(false);
}

void PopupBuyLimitedOffer::BuyOffer() {
    if (!visible) return;
    BuyWithMoney(kProduct, [popup = Ref(*this)](bool paid) {
        if (!paid) return;
        // Set only now, so that a purchase which never ends leaves nothing behind.
        platform::Prefs().SetInt(reward_keys::kGotCoin, 1);
        PlayerManager::Instance()->GiveStoreItemToPlayer(kProduct);
        NotificationButtonManager::Instance()->RemoveNotify(NotifyButtons::STARTER_PACK_OFFER);
        if (popup) popup->TimesUp();
    });
}
