/*
 * Follows the player's ticket count and switches the views that depend on it. A TicketView starts
 * listening when enabled and stops when disabled, and a refresh calls its Init with a freshly read
 * count. Holding exactly the price of a spin is enough.
 */
#include "screens/hats/tickets.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/data/rows/config.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "screens/hats/popup_hat_selector_controller.h"
#include "ui/popups/popup_manager.h"

namespace {
Ref<PopupHatSelectorController> FindShelf() {
    return PopupManager::Find<PopupHatSelectorController>(PopupHatSelectorController::kName);
}
}  // namespace

int tickets::Held() {
    return PlayerManager::Instance()->GetInGameCurrencyAmount(kId);
}

int tickets::PerSpin() {
    return Config::GetInt("hat_gacha_spin_amount_tickets");
}

void TicketView::OnEnable() {
    InitializationManager::WhenReady(*this, [this] {
        // The event's arguments are ignored and the tickets read anew, so a change to another
        // currency merely repeats the same state.
        const auto refresh = [this](const std::string&, int, int) { Init(tickets::Held()); };
        PlayerManager::Instance()->OnChangeInGameCurrency.Subscribe(*this, refresh);
        Init(tickets::Held());
    });
}

void TicketView::OnDisable() {
    if (const auto player = PlayerManager::Instance()) player->OnChangeInGameCurrency.Unsubscribe(*this);
}

void FreeSpinController::Init(int ticketAmount) {
    const bool enough = ticketAmount >= tickets::PerSpin();
    freeSpinTick->SetActive(enough);
    BuyWithTicketsButton->SetActive(enough);
}

void TicketsShowController::Init(int ticketAmount) {
    Utils::ShowChildren(*ticketGroup, ticketAmount);
}

void TicketsController::Init(int ticketAmount) {
    // Without a shelf to go to, the tickets stay in view even when they suffice.
    const bool canSpin = ticketAmount >= tickets::PerSpin() && FindShelf();
    TicketGroupTransform->SetActive(!canSpin);
    GoSpinGachaMachineButton->SetActive(canSpin);
}

void TicketsController::GoToHatMachineGacha() {
    const auto shelf = FindShelf();
    if (!shelf) return;
    // Ends a running spin and opens a page of hats, so the turn to the gacha has to come after it.
    shelf->Init();
    shelf->ShowPopup();
    shelf->ShowHatMachineGacha();
}
