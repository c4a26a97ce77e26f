/*
 * Runs two chests through one opening sequence: a button checks the cooldown, Open grants the
 * prize and starts the next cooldown, and after the animation HidePopup presents what was held
 * back. The held prize, unshownPrize_, also marks an opening in progress, which blocks both
 * buttons and keeps AfterCooldown from redrawing the chests. The premium chest is opened only
 * after a watched video. The badge is updated apart from the popup, when a toy is unlocked or a
 * cooldown starts or ends.
 */
#include "screens/chest/popup_daily_chest_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/data/rows/config.h"
#include "foundation/player/player_manager.h"
#include "progression/rewards/reward_manager.h"
#include "screens/ads/rewarded_video.h"
#include "screens/rewards/coin_popup_calls.h"
#include "ui/badges/notification_button_manager.h"
#include "ui/widgets/timer_behaviour.h"

namespace {
constexpr float kBonusPauseAfterNormal = 10;
constexpr float kBonusPauseAfterPremium = 60;

void ShowState(const PopupDailyChestController::Chest& chest, bool claimable, engine::DateTime claimableAt) {
    chest.button->GetNode().SetActive(claimable);
    chest.countdown->SetActive(!claimable);
    chest.animator->Play(claimable ? "ready" : "empty");
    // A claimable chest starts no countdown, as its moment has already passed.
    if (!claimable) chest.timer->StartCountdown(claimableAt, 1);
}
}  // namespace

Routine PopupDailyChestController::StartCheck() {
    co_await InitializationManager::Ready();
    PlayerManager::Instance()->OnNewToyUnlockedInMachine.Subscribe(*this, &PopupDailyChestController::SpawnButton);
    for (const Chest& chest : {normal, premium})
        chest.timer->OnTimerReachedZero.Subscribe(*this, &PopupDailyChestController::AfterCooldown);
    CheckChestState();
    SpawnButton();
    // Takes up a premium chest that was promised for a video and is still owed. Open shows the
    // popup by itself in that case.
    video_reward_promise::KeepLeftOver(video_reward_promise::Kind::PremiumChest, [this](int) { Open(true); });
}

// A chest is claimable only after its moment, and the countdown may end on the very tick.
void PopupDailyChestController::AfterCooldown() {
    constexpr double kJustAfter = 0.05;
    After(kJustAfter, [this] {
        // Redrawing now would replace the "opening" animation of a chest that is being opened.
        if (!unshownPrize_) CheckChestState();
        SpawnButton();
    });
}

void PopupDailyChestController::SpawnButton() {
    CheckRequirements();
    if (isAvailable) Init();
}

void PopupDailyChestController::CheckRequirements() {
    const std::optional<int> toys = Config::TryGetInt("chest_timer_amount_of_toys");
    // Without the config value the chests count as unavailable. With a value of 5, the fifth
    // collected toy makes them available.
    isAvailable = toys && PlayerManager::Instance()->GetCollectedToysCount() >= *toys;
    OnAvailability.Raise(isAvailable);
}

void PopupDailyChestController::Init() {
    NotificationButtonManager& badges = *NotificationButtonManager::Instance();
    if (PlayerManager::Instance()->HasAnyChestBeenClaimed()) return badges.RemoveNotify(NotifyButtons::DAILY_CHEST);
    badges.Notify(NotifyButtons::DAILY_CHEST, true);
}

void PopupDailyChestController::CheckChestState() {
    const PlayerManager& player = *PlayerManager::Instance();
    ShowState(normal, player.IsAbleToClaimDailyChest(), player.GetDailyChestTimer());
    ShowState(premium, player.IsAbleToClaimDailyPremiumChest(), player.GetDailyPremiumChestTimer());
}

void PopupDailyChestController::ShowPopup() {
    PopupBaseController::ShowPopup();
    GoldenChest->SetActive(IsVideoAvailable());
    Init();
    CheckChestState();
}

void PopupDailyChestController::HidePopup() {
    // Closing early cancels the delayed hide, which could otherwise close the popup after it had
    // been opened again.
    opening_.Stop();
    PopupBaseController::HidePopup();
    // The field is emptied before Present runs, so a second hide finds no prize to show again.
    if (auto prize = std::exchange(unshownPrize_, std::nullopt)) RewardManager::Instance()->Present(std::move(*prize));
}

void PopupDailyChestController::NormalButton() {
    if (!visible || unshownPrize_ || !PlayerManager::Instance()->IsAbleToClaimDailyChest()) return;
    WithholdCoinBonusFor(kBonusPauseAfterNormal);
    Open(false);
}

void PopupDailyChestController::PremiumButton() {
    if (!visible || unshownPrize_ || !PlayerManager::Instance()->IsAbleToClaimDailyPremiumChest()) return;
    WithholdCoinBonusFor(kBonusPauseAfterPremium);
    const auto answer = OwnedBy(*this, [this](bool watched) {
        // The other chest may have been opened while the video was pending. Hiding presents its
        // prize first, as Open would overwrite it.
        if (unshownPrize_) HidePopup();
        if (watched) return Open(true);
        StartCooldown(true);
        HidePopup();
    });
    PlayRewardedVideo(answer, {.kind = video_reward_promise::Kind::PremiumChest, .amount = 1, .payer = *this});
}

// The prize and the cooldown go into one save; the lid only delays the prize's popup.
void PopupDailyChestController::Open(bool isPremium) {
    // This must come before the animation starts, because ShowPopup redraws both chests and would
    // replace "opening".
    if (!visible) ShowPopup();
    RewardManager& rewards = *RewardManager::Instance();
    unshownPrize_ = rewards.HoldDisplays([&] {
        rewards.RewardPlayerRandomAmountOfRewards(isPremium ? "REWARD_CHEST_PREMIUM" : "REWARD_CHEST_NORMAL", 1, true);
    });
    // The save happens in here, so it has to follow the grant to hold both the prize and the
    // cooldown.
    StartCooldown(isPremium);

    const Chest& chest = isPremium ? premium : normal;
    // StartCooldown does not redraw the chest, so its button is hidden here. The countdown takes
    // its place at the next CheckChestState.
    chest.button->GetNode().SetActive(false);
    chest.animator->Play("opening");
    opening_ = After(openingSeconds, [this] {
        // The handle is cleared first, so that HidePopup does not stop the very routine that is
        // calling it.
        opening_ = {};
        HidePopup();
    });
}

void PopupDailyChestController::StartCooldown(bool isPremium) {
    PlayerManager& player = *PlayerManager::Instance();
    // The countdown below reads back the moment that is set here, so the setter comes first.
    isPremium ? player.SetDailyPremiumChestTimer() : player.SetDailyChestTimer();
    player.SavePlayer();
    (isPremium ? premium : normal)
        .timer->StartCountdown(isPremium ? player.GetDailyPremiumChestTimer() : player.GetDailyChestTimer(), 1);
    Init();
}
