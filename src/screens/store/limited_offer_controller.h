#pragma once

#include "engine/prelude.h"
#include "ui/badges/notify_buttons.h"

class TimerBehaviour;

// Keeps the starter pack's badge raised for the last day of its offer, and opens the offer.
class LimitedOfferController : public Component {
public:
    void Init();
    void OnButtonTap();
    void HideSpecialOfferIcon();
    void CheatShowSpecialOfferIcon();
    void DebugShowSpecialOfferIcon() {}
    void DebugHideSpecialOfferIcon() {}
    void DebugResetOneTimePurchase() {}

    void OnStart() override;

    Ref<TimerBehaviour> timerToActivate;
    Ref<TimerBehaviour> timerToHideButton;

private:
    void CountDownToEnd(NotifyButtons raised);
};
