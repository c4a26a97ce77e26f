#include "progression/reset/pay_with_ad_cooldown_controller.h"

#include "foundation/data/rows/machines.h"
#include "foundation/player/player_manager.h"
#include "ui/widgets/timer_behaviour.h"

void PayWithAdCooldownController::Init(const Machine& machine) {
    timerBehaviour->OnTimerReachedZero.Unsubscribe(*this);
    timerBehaviour->OnTimerReachedZero.Subscribe(*this, &PayWithAdCooldownController::TimerEnd);
    // A cooldown that is over ends at the countdown's first tick, which is now.
    timerBehaviour->StartCountdown(PlayerManager::Instance()->GetAdMachineCooldown(machine.id), 1);
}

void PayWithAdCooldownController::TimerEnd() {
    payWithAd->SetActive(true);
    timerBehaviour->StopTimer();
    GetNode().SetActive(false);
}
