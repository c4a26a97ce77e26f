/*
 * Sets the button and its icons by whether the wheel is unlocked, first when the game is ready and
 * then whenever a toy is unlocked. A tap checks the same rule before it opens the wheel.
 */
#include "screens/spin/daily_spin_button_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "screens/spin/daily_spin_helper.h"
#include "screens/spin/popup_daily_spin_controller.h"
#include "ui/badges/notify_controller.h"
#include "ui/popups/toggle_popup.h"

void DailySpinButtonController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        // The event tells only of later toys, so the state at the start has to be fetched here.
        CheckDailySpinButtonAvailability();
        PlayerManager::Instance()->OnNewToyUnlockedInMachine.Subscribe(
            *this, &DailySpinButtonController::CheckDailySpinButtonAvailability);
    });
}

void DailySpinButtonController::CheckDailySpinButtonAvailability() {
    const bool available = DailySpinHelper::IsDailySpinAvailable();
    if (button) button->SetInteractable(available);
    if (enabledIcon) enabledIcon->SetActive(available);
    if (disabledIcon) disabledIcon->SetActive(!available);
}

void DailySpinButtonController::OnButtonTap() {
    // The button reference is optional, so a tap can arrive although nothing was made
    // non-interactable.
    if (!DailySpinHelper::IsDailySpinAvailable()) return;
    TogglePopup(PopupDailySpinController::kName);
    if (nc) nc->OnClick();
}
