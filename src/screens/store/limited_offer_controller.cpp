/*
 * Keeps the starter pack's badge up during the last day before the offer's end. Init removes the
 * badge if there is no offer or it is over, raises it if the offer is running, and otherwise
 * counts down to the start, where it runs again. A raised badge comes back through OnNotifyButton
 * to CountDownToEnd, whose timer removes it at the end.
 */
#include "screens/store/limited_offer_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "platform/clock.h"
#include "screens/store/popup_buy_limited_offer.h"
#include "ui/badges/notification_button_manager.h"
#include "ui/popups/toggle_popup.h"
#include "ui/widgets/timer_behaviour.h"

namespace {
constexpr int kOfferSeconds = 86'400;

void RaiseBadge() {
    NotificationButtonManager::Instance()->Notify(NotifyButtons::STARTER_PACK_OFFER, false);
}
}  // namespace

void LimitedOfferController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        PlayerManager::Instance()->OnShowStarterPack.Subscribe(*this,
                                                               &LimitedOfferController::CheatShowSpecialOfferIcon);
        NotificationButtonManager::Instance()->OnNotifyButton.Subscribe(*this, &LimitedOfferController::CountDownToEnd);
        timerToActivate->OnTimerReachedZero.Subscribe(*this, &LimitedOfferController::Init);
        timerToHideButton->OnTimerReachedZero.Subscribe(*this, &LimitedOfferController::HideSpecialOfferIcon);
        // Comes after the subscriptions, because a badge raised in here needs CountDownToEnd to be
        // listening already.
        Init();
    });
}

void LimitedOfferController::Init() {
    const auto end = PlayerManager::Instance()->CalculateTimeLimitedOffer();
    const engine::DateTime now = platform::Clock().Now();
    if (!end || *end <= now) return HideSpecialOfferIcon();
    // An offer that ends on the 10th at 18:00 starts on the 9th at 18:00.
    const engine::DateTime start = end->AddSeconds(-kOfferSeconds);
    // The exact start counts as running, so the Init called when timerToActivate reaches zero can
    // raise the badge.
    if (start <= now) return RaiseBadge();
    HideSpecialOfferIcon();
    timerToActivate->StartCountdown(start, 1);
}

// Whoever raises the badge may have moved the offer's end.
void LimitedOfferController::CountDownToEnd(NotifyButtons raised) {
    if (raised != NotifyButtons::STARTER_PACK_OFFER) return;
    if (const auto end = PlayerManager::Instance()->CalculateTimeLimitedOffer())
        timerToHideButton->StartCountdown(*end, 1);
}

void LimitedOfferController::HideSpecialOfferIcon() {
    NotificationButtonManager::Instance()->RemoveNotify(NotifyButtons::STARTER_PACK_OFFER);
}

void LimitedOfferController::OnButtonTap() {
    TogglePopup(PopupBuyLimitedOffer::kName);
}

void LimitedOfferController::CheatShowSpecialOfferIcon() {
    // Moves the debug time on by a whole offer length, then raises the badge without asking Init
    // whether an offer is running.
    PlayerManager::Instance()->DebugAddSecondsToDebugTime(kOfferSeconds);
    RaiseBadge();
}
