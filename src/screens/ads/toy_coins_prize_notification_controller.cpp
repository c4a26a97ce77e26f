/*
 * Once the game is ready, counts down to the next moment a toy has free coins and shows the mark
 * at zero. The mark then stays until HideIndicator is called.
 */
#include "screens/ads/toy_coins_prize_notification_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "ui/widgets/timer_behaviour.h"

void ToyCoinsPrizeNotificationController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        tb = GetNode().Get<TimerBehaviour>();
        if (tb) tb->OnTimerReachedZero.Subscribe(*this, &ToyCoinsPrizeNotificationController::TimerFinished);
        Init();
    });
}

void ToyCoinsPrizeNotificationController::Init() {
    if (!tb) return;
    const engine::DateTime due = PlayerManager::Instance()->GetNextTimerWihtFreeCoins();
    // Min and Max are no moments to wait for, so neither starts a countdown.
    if (due != engine::DateTime::Max() && due != engine::DateTime::Min()) tb->StartCountdown(due, 1);
}
