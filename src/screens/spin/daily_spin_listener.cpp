/*
 * Checks once a second whether a reset is due on an unlocked wheel, and if so raises an event that
 * its own handler answers by resetting the wheel's spins and raising the badge. Apart from that
 * loop, each newly unlocked toy is checked for being the one that unlocks the wheel.
 */
#include "screens/spin/daily_spin_listener.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "screens/spin/daily_spin_helper.h"
#include "screens/spin/popup_daily_spin_controller.h"
#include "ui/badges/notification_button_manager.h"
#include "ui/popups/popup_manager.h"

namespace {
constexpr double kCheckSeconds = 1;

void RaiseBadge() {
    NotificationButtonManager::Instance()->Notify(NotifyButtons::DAILY_SPIN, true);
}
}  // namespace

Routine DailySpinListener::CheckDailySpinAvailability() {
    co_await InitializationManager::Ready();
    // Has to precede the loop, whose first pass may already raise the event.
    OnNewDailySpinAvailable.Subscribe(*this, &DailySpinListener::NewSpinAvailable);
    PlayerManager::Instance()->OnNewToyUnlockedInMachine.Subscribe(
        *this, &DailySpinListener::CheckDailySpinButtonAvailability);
    // Watches the clock instead of sleeping until midnight, since game time stands still while the phone sleeps.
    for (;;) {
        if (DailySpinHelper::IsResetDue() && DailySpinHelper::IsDailySpinAvailable()) OnNewDailySpinAvailable.Raise();
        co_await Seconds(kCheckSeconds);
    }
}

void DailySpinListener::NewSpinAvailable() {
    if (!DailySpinHelper::IsDailySpinAvailable()) return;
    const auto wheel = PopupManager::Find<PopupDailySpinController>(PopupDailySpinController::kName);
    if (wheel) wheel->ResetDailySpinsTimer();
    RaiseBadge();
}

void DailySpinListener::CheckDailySpinButtonAvailability() {
    // Equality keeps this to the moment of unlocking: with 10 toys needed, the tenth raises the
    // badge and the eleventh does not. An empty optional equals no count.
    if (PlayerManager::Instance()->GetCollectedToysCount() == DailySpinHelper::ToysToUnlock()) RaiseBadge();
}
