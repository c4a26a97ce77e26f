/*
 * Runs the hat machine: takes the payment, grants the hat at once and holds back its display until
 * the door animation is over. The held display in unshownPrize_ doubles as the spinning flag,
 * which blocks further spins and, through IsSpinning, the shelf's page turns. A spin ends in
 * FinishSpin, whether the animation runs out or the shelf cuts it short.
 */
#include "screens/hats/hat_gacha_controller.h"

#include "foundation/data/rows/config.h"
#include "foundation/player/player_manager.h"
#include "progression/rewards/reward_manager.h"
#include "screens/hats/popup_hat_selector_controller.h"
#include "screens/hats/tickets.h"
#include "ui/popups/popup_manager.h"
#include "ui/util/animator_helper.h"
#include "ui/util/util.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

namespace {
const std::string& RewardKey() {
    return Config::GetText("hat_gacha_spin_reward_name");
}

int GemPrice() {
    return Config::GetInt("hat_gacha_spin_amount_gems");
}

bool IsSoldOut() {
    return RewardManager::Instance()->GetUniqueRewardsByKey(RewardKey()).empty();
}
}  // namespace

void HatGachaController::Init() {
    priceInGems->SetText(std::to_string(GemPrice()));
    priceInTickets->SetText(std::to_string(tickets::PerSpin()));
    notEnoughCurrencyTinter->currencyToCheck = Currencies::GEM;
    notEnoughCurrencyTinter->SetRequiredCoins(GemPrice());
    CheckRewards();
}

void HatGachaController::CheckRewards() {
    const bool soldOut = IsSoldOut();
    offers->SetActive(!soldOut);
    GotEmAllGO->SetActive(soldOut);
    RefreshButtons();
    // A spin may have added an unseen hat, so the shelf's count and page marks are brought up to
    // date too.
    if (const auto shelf = PopupManager::Find<PopupHatSelectorController>(PopupHatSelectorController::kName))
        shelf->ShowPageIndicators();
}

bool HatGachaController::CanSpin() const {
    return !IsSpinning() && !IsSoldOut();
}

void HatGachaController::RefreshButtons() {
    for (const Ref<Button> button : {GemButton, TicketButton}) button->SetInteractable(CanSpin());
}

void HatGachaController::SpinForAHatWithGems() {
    // Tested before any payment, so a tap during a spin or with nothing left to win costs nothing.
    if (!CanSpin()) return;
    PlayerManager::Instance()->SpendGems(GemPrice()) ? Spin() : Util::OpenStore();
}

void HatGachaController::SpinForAHatWithTickets() {
    if (CanSpin() && PlayerManager::Instance()->SpendInGameCurrency(tickets::kId, tickets::PerSpin())) Spin();
}

void HatGachaController::Spin() {
    RewardManager& rewards = *RewardManager::Instance();
    unshownPrize_ = rewards.HoldDisplays([&] { rewards.RewardPlayerUniqueReward(RewardKey(), 1, true); });
    // Needs unshownPrize_ to be set already, as CanSpin reads it to turn both buttons off.
    RefreshButtons();
    animation_ = StartRoutine(PlaySpinAnimation());
}

Routine HatGachaController::PlaySpinAnimation() {
    gachaDoorAnimator->SetEnabled(true);
    glowAnimator->SetEnabled(true);
    gachaDoorAnimator->Play("openingdoor");
    glowAnimator->Play("dooropen");
    co_await Until(
        [this] { return !Util::IsAnimatorPlaying(*gachaDoorAnimator) && !Util::IsAnimatorPlaying(*glowAnimator); });
    // Cleared first because FinishSpin stops animation_, which would otherwise be this very
    // routine.
    animation_ = {};
    FinishSpin();
}

void HatGachaController::FinishSpin() {
    // Taking the prize out ends the spinning state, so CheckRewards below can enable the buttons
    // again and a second call returns at once.
    auto prize = std::exchange(unshownPrize_, std::nullopt);
    if (!prize) return;
    animation_.Stop();
    AnimatorHelper::RewindAndStop(*gachaDoorAnimator);
    AnimatorHelper::RewindAndStop(*glowAnimator);
    CheckRewards();
    RewardManager::Instance()->Present(std::move(*prize));
}
