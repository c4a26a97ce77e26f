/*
 * Refills the current machine for a free reset, for currency or for a watched video. All three
 * meet in ResetMachine, which hands over to the timer controller if there is one and ends in
 * FinishReset. The flag _isReseting spans a free or paid refill from tap to FinishReset and blocks
 * further taps meanwhile. RefreshResettingContents picks the buttons and the price, both on
 * opening and after a refill.
 */
#include "progression/reset/popup_reset_machine_controller.h"

#include "foundation/data/rows/machines.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "gameplay/claw_requests.h"
#include "gameplay/content/items_helper.h"
#include "gameplay/controllers/game_controller.h"
#include "platform/clock.h"
#include "progression/reset/pay_with_ad_cooldown_controller.h"
#include "progression/reset/reset_machine_timer_controller.h"
#include "services/ads/ad_manager.h"
#include "services/localization/localization_manager.h"
#include "ui/helpers/asset_helper.h"
#include "ui/util/currencies_dicticionary.h"
#include "ui/util/util.h"
#include "ui/widgets/live_price.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

namespace {

const Machine& CurrentMachine() {
    return *Machine::GetMachineById(PlayerManager::Instance()->GetCurrentMachine());
}

// An empty machine has its own price, so the sum can change while the popup is open, as the last
// item goes.
int ResetPrice() {
    return ItemsHelper::GetItems().empty() ? CurrentMachine().emptyResetPrice : CurrentMachine().resetPrice;
}

bool HasFreeReset() {
    return PlayerManager::Instance()->GetFreeResetsAmount() > 0;
}

// A refill that a video earned goes to the machine it was watched in: its popup refills it while the player is there,
// and otherwise it is refilled where it waits, to fill afresh as the player enters it.
void RefillForVideo(const Ref<PopupResetMachineController>& popup, const std::string& machineId) {
    PlayerManager& player = *PlayerManager::Instance();
    const Machine* machine = Machine::GetMachineById(player.MachineOrCurrent(machineId));
    if (!machine) return;
    // Set before the paths part, so the cooldown starts whether the player is still at the machine
    // or away.
    player.SetAdMachineCooldown(machine->id, platform::Clock().Now().AddSeconds(machine->adCooldown));
    // Returns before the daily task below, because ResetMachine counts it on this path.
    if (popup && machine->id == player.GetCurrentMachine()) return popup->ResetMachineAfterVideo();
    player.RefillMachineAway(machine->id);
    player.IncreaseDailyTaskWithType("RESET_MACHINE", 1);
}

}  // namespace

void PopupResetMachineController::ShowPopup() {
    PopupBaseController::ShowPopup();
    RefreshResettingContents();
}

void PopupResetMachineController::HidePopup() {
    if (resetMachineTimerController) resetMachineTimerController->ShowHideTutorialArrow(false);
    PopupBaseController::HidePopup();
}

void PopupResetMachineController::ToggleVisibility() {
    visible ? HidePopup() : ShowPopup();
}

void PopupResetMachineController::RefreshResettingContents() {
    DisplayFreeElements(HasFreeReset());
    // With a free reset nothing is for sale, so the currency and price parts are left as they
    // were.
    if (HasFreeReset()) return;

    const Machine& machine = CurrentMachine();
    notEnoughTextTinting->currencyToCheck = Util::CurrencyWithId(machine.resetCurrency);
    currencyImage->DestroyChildren();
    AssetHelper::InstantiateAsset(machine.resetCurrencyPrefab, *currencyImage);
    // The plain names are text keys too.
    currencyName->SetText(Localize(CurrenciesDicticionary::names.at(machine.resetCurrency)));
    // Set before Follow, so that the first price also reaches both labels and the tint.
    resetCost->show = [this](int price) {
        notEnoughTextTinting->SetRequiredCoins(price);
        currencyAmount->SetText(std::to_string(price));
        currencyButtonAmount->SetText(std::to_string(price));
    };
    resetCost->Follow([] { return ResetPrice(); });
}

void PopupResetMachineController::DisplayFreeElements(bool show) {
    freeContentContainer->SetActive(show);
    freeButton->SetActive(show);
    nonFreeContentContainer->SetActive(!show);
    nonFreeButton->SetActive(!show);

    const Machine& machine = CurrentMachine();
    const bool isCoolingDown = PlayerManager::Instance()->GetAdMachineCooldown(machine.id) > platform::Clock().Now();
    // At most one of the two video nodes shows: the cooldown during a cooldown, else the button if
    // there is a connection. A free reset hides both.
    buyWithAdButton->SetActive(!show && !isCoolingDown && Utils::CheckForInternetConnection());
    cooldownBuyWithAdButton->GetNode().SetActive(!show && isCoolingDown);
    // FinishReset also leads here after the popup has closed, and no countdown is started then.
    if (!show && isCoolingDown && visible) cooldownBuyWithAdButton->Init(machine);
}

void PopupResetMachineController::ResetMachineForFree() {
    if (_isReseting || !HasFreeReset()) return;
    // Must be set before ResetMachine: without a timer controller FinishReset runs inside that
    // call, and setting the flag afterwards would leave it on and block later refills.
    _isReseting = true;
    PlayerManager::Instance()->SetFreeResetRedeemed(true);
    ResetMachine();
    HidePopup();
}

void PopupResetMachineController::ChargeGemsAndResetTheMachine() {
    if (_isReseting) return;
    PlayerManager& player = *PlayerManager::Instance();
    const std::string& currency = CurrentMachine().resetCurrency;
    // Charges the price on display, even if the machine has emptied since it was drawn. Too little
    // currency opens the store and leaves the flag untouched.
    const std::optional<int> price = resetCost->Shown();
    if (!price) return;
    if (!player.HasEnoughCurrency(currency, *price)) return Util::OpenStore();

    _isReseting = true;
    player.ChargeCurrency(currency, *price);
    ResetMachine();
    HidePopup();
}

void PopupResetMachineController::ResetMachineViewingAd() {
    if (_isReseting) return;
    const Ref<PopupResetMachineController> popup = this;
    const std::string& machineId = CurrentMachine().id;
    // Holds a Ref and its own copy of the id, since the popup may be gone or the player elsewhere
    // when the video ends.
    const auto answer = [popup, machineId](bool success) {
        if (success) RefillForVideo(popup, machineId);
    };
    AdManager::Instance()->RewardWithAd(
        answer, {.kind = video_reward_promise::Kind::MachineReset, .amount = 1, .subject = machineId});
}

Routine PopupResetMachineController::PayForUnansweredVideo() {
    // The claw game hears only of the requests that are made after its systems exist.
    const Ref<GameController> game = engine::scenes::FindFirst<GameController>();
    co_await Until([game] { return game && game->HasSystems(); });
    // Handles a promised video refill left over without an answer. The machine comes from the
    // stored subject, as the player may now be at another one.
    video_reward_promise::KeepLeftOver(video_reward_promise::Kind::MachineReset, [this](int) {
        RefillForVideo(this, video_reward_promise::Subject(video_reward_promise::Kind::MachineReset));
    });
}

void PopupResetMachineController::ResetMachineAfterVideo() {
    ResetMachine();
    // The popup may have been closed while the video ran.
    if (visible) HidePopup();
}

void PopupResetMachineController::ResetMachine() {
    PlayerManager& player = *PlayerManager::Instance();
    if (resetMachineTimerController) {
        // The controller decides when the refill is finished; OwnedBy ties the callback to this
        // popup.
        resetMachineTimerController->ResetMachine(OwnedBy(*this, [this] { FinishReset(); }));
    } else {
        // Without a controller the content is reset, the reset counted and the refill finished
        // right here.
        claw_requests::ResetContent();
        player.AddMachineResets(true);
        FinishReset();
    }
    player.IncreaseDailyTaskWithType("RESET_MACHINE", 1);
}

void PopupResetMachineController::FinishReset() {
    _isReseting = false;
    // Free resets, the price and the cooldown may all have changed with the refill, so the choice
    // of buttons is made again.
    RefreshResettingContents();
}
