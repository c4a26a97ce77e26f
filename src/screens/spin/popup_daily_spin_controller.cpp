/*
 * Runs the wheel from tap to prize. SpinTheWheel grants the reward and counts the spin at once,
 * then starts a routine that turns the wheel to the prize's sector, blinks it, shows the prize and
 * calls EndSpin. isSpinning covers that whole stretch and keeps a second spin out. Between spins,
 * CheckWhatToDisplay picks the button, countdown or notice by DailySpinHelper's rules.
 */
#include "screens/spin/popup_daily_spin_controller.h"

#include "engine/core/format.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "progression/rewards/reward_manager.h"
#include "screens/ads/rewarded_video.h"
#include "screens/rewards/coin_popup_calls.h"
#include "screens/rewards/spin_coin_rule.h"
#include "screens/spin/daily_spin_helper.h"
#include "screens/spin/wheel_sector.h"
#include "services/audio/audio_manager.h"
#include "ui/widgets/timer_behaviour.h"

namespace {
constexpr float kBonusPauseAfterFreeSpin = 40;
constexpr float kBonusPauseAfterVideoSpin = 90;
constexpr int kFewestTurns = 5;
constexpr int kMostTurns = 7;
constexpr float kPitchStep = 0.1f;
constexpr int kBlinkToggles = 6;
constexpr double kBlinkSeconds = 0.3;
constexpr double kRestSeconds = 1;

// Off like a shot, then a long crawl.
float OutCirc(float t) {
    // At a quarter of the time the wheel has covered about 66% of its way, at half about 87%.
    return std::sqrt(t * (2 - t));
}
}  // namespace

void PopupDailySpinController::OnStart() {
    timer->OnTimerReachedZero.Subscribe(*this, &PopupDailySpinController::ResetDailySpinsTimer);
    InitializationManager::WhenReady(*this, [this] {
        UpdateRewardsToDisplay();
        CheckWhichRewardToHighlight();
        video_reward_promise::KeepLeftOver(video_reward_promise::Kind::DailySpin, [this](int) { SpinForVideo(); });
    });
}

void PopupDailySpinController::OnDestroy() {
    // A popup destroyed during a spin may never reach EndSpin, and the coin rule would stay behind
    // in the preferences.
    if (isSpinning) spin_coin_rule::End();
}

void PopupDailySpinController::ToggleVisibility() {
    if (visible && isSpinning) return;
    ResetDailySpinsTimer();
    PopupBaseController::ToggleVisibility();
}

void PopupDailySpinController::HidePopup() {
    PopupBaseController::HidePopup();
    if (!isSpinning) return;
    // The routine stops first, so that completing the tween cannot wake it to blink and reveal the
    // prize as well. Completing it then brings the wheel to its final angle, from which EndSpin
    // reads the winner.
    spin_.Stop();
    turn_.Complete();
    ShowPrize();
    EndSpin();
}

void PopupDailySpinController::OnSpinButtonTap() {
    if (!DailySpinHelper::IsNormalDailySpin()) return;
    WithholdCoinBonusFor(kBonusPauseAfterFreeSpin);
    SpinTheWheel(DailySpinHelper::GetRewardIdByPlayerProgress(), false);
}

void PopupDailySpinController::OnSpinWithAdButtonTap() {
    // Refused before the video plays, because SpinTheWheel would ignore the spin after the player
    // had watched it.
    if (isSpinning) return;
    WithholdCoinBonusFor(kBonusPauseAfterVideoSpin);
    const auto answer = OwnedBy(*this, [this](bool watched) {
        if (watched) SpinForVideo();
    });
    PlayRewardedVideo(answer, {.kind = video_reward_promise::Kind::DailySpin, .amount = 1, .payer = *this});
}

void PopupDailySpinController::SpinForVideo() {
    // A video left over from an earlier run can be answered while the popup is closed.
    if (!visible) {
        CheckWhatToDisplay();
        ShowPopup();
    }
    SpinTheWheel(DailySpinHelper::GetRewardIdByPlayerProgress(), true);
}

void PopupDailySpinController::SpinTheWheel(const std::string& rewardsIdToGet, bool /*byAd*/) {
    if (isSpinning) return;
    engine::log::Info("DAILY STARTS;");
    // Has to precede the grant, which would otherwise not fall under the spin's coin rule.
    spin_coin_rule::Begin();
    isSpinning = true;
    EnableButtons(false);
    spinnerSfxPitch = 1;

    unshownPrize_ = RewardManager::Instance()->RewardPlayerUniqueReward(rewardsIdToGet, 1, false);
    // Counted along with the grant, not after the reveal, so a run that ends while the wheel turns
    // has used up its spin. The callers chose the pool from the count before this.
    PlayerManager::Instance()->AddDailySpinDoneToday();

    const int turns = engine::random::Range(kFewestTurns, kMostTurns + 1);
    // Sector 3 with 6 turns gives 3 * 45 + 6 * 360 = 2295 degrees. The full turns only lengthen
    // the ride and leave the sector unchanged.
    spin_ = StartRoutine(Spin(SectorOf(unshownPrize_) * kSectorDegrees + turns * 360.0f));
}

int PopupDailySpinController::SectorOf(const std::vector<Reward>& granted) const {
    // Type and item decide the match, not the quantity, and the first matching sector wins. An
    // empty grant, or one that matches no sector, gives 0.
    for (int index = 0; !granted.empty() && index < std::ssize(rewardsToDisplay); ++index) {
        const Reward& shown = *rewardsToDisplay[index];
        if (shown.type == granted.front().type && shown.itemId == granted.front().itemId) return index;
    }
    return 0;
}

Routine PopupDailySpinController::Spin(float toDegrees) {
    // Dropping the full turns makes a wheel left at 2295 degrees start from 135. The target is at
    // least 5 * 360 = 1800, so the wheel turns forward on every spin.
    const auto show = [this, from = std::fmod(rewardsSpinner->Rotation(), 360.0f), toDegrees](float t) {
        rewardsSpinner->SetRotation(engine::Lerp(from, toDegrees, OutCirc(t)));
        CheckWhichRewardToHighlight();
    };
    turn_ = tween::Value(*this, 0.0f, 1.0f, spinAnimationDuration, show).SetEase(Ease::Linear);
    co_await turn_.Finished();
    OnWheelStopped.Raise();
    co_await DisplayRewardWithDelay();
    EndSpin();
}

Routine PopupDailySpinController::DisplayRewardWithDelay() {
    // The sector is lit when the wheel stops, so the number of toggles must be even to leave it
    // lit. Five pauses of 0.3 seconds and the default last one of 0.65 make 2.15 seconds.
    for (int toggle = 1; toggle <= kBlinkToggles; ++toggle) {
        // Undoes the rise in pitch from the turning, so that the blinks all sound alike.
        spinnerSfxPitch = 1;
        ToggleHighlightOfReward(GetSelectedIndex());
        co_await Seconds(toggle < kBlinkToggles ? kBlinkSeconds : displayRewardDelay);
    }
    ShowPrize();
    co_await Seconds(kRestSeconds);
}

void PopupDailySpinController::ShowPrize() {
    // Nothing is left when the popup is hidden in the rest after the reveal. The exchange below
    // empties the prize as it is handed over, so it is not shown twice.
    if (unshownPrize_.empty()) return;
    AudioManager::Instance()->PlayUniqueSfx("RewardFanfare");
    RewardManager::Instance()->DisplayRewards(std::exchange(unshownPrize_, {}));
}

void PopupDailySpinController::EndSpin() {
    spin_coin_rule::End();
    engine::log::Info("DAILY ENDS;");
    isSpinning = false;
    // A spin that was cut short may have left the winner dark.
    if (!Sector(GetSelectedIndex()).isActive) ToggleHighlightOfReward(GetSelectedIndex());
    EnableButtons(true);
    CheckWhatToDisplay();
}

void PopupDailySpinController::EnableButtons(bool shouldEnable) {
    for (const Ref<Button> button : buttonsForSpinning) button->SetInteractable(shouldEnable);
}

WheelSector& PopupDailySpinController::Sector(int index) const {
    return *rewardsSpinner->Child(index).Get<WheelSector>();
}

int PopupDailySpinController::GetSelectedIndex() const {
    const int sectorsTurned = engine::RoundToInt(rewardsSpinner->Rotation() / kSectorDegrees);
    // At 2295 degrees, 51 sectors have passed, and 51 % 8 = 3. Since % keeps the sign in C++, -45
    // degrees gives -1, which the added 8 turns into 7.
    return (sectorsTurned % kSectors + kSectors) % kSectors;
}

void PopupDailySpinController::CheckWhichRewardToHighlight() {
    const int index = GetSelectedIndex();
    const int previous = std::exchange(previousHighlightedIndex, index);
    // Highlights are toggled, not set, so a second call within the same sector would put its light
    // out. The initial -1 means that no sector is lit yet.
    if (index == previous) return;
    if (previous >= 0) ToggleHighlightOfReward(previous);
    ToggleHighlightOfReward(index);
    OnSectorPassed.Raise();
}

const Reward* PopupDailySpinController::ToggleHighlightOfReward(int indexOfSelectedOne) {
    const int index = std::clamp(indexOfSelectedOne, 0, kSectors - 1);
    if (Sector(index).Toggle() && visible) PlaySound(spinnerSfxName, spinnerSfxPitch += kPitchStep);
    return index < std::ssize(rewardsToDisplay) ? rewardsToDisplay[index] : nullptr;
}

void PopupDailySpinController::ResetDailySpinsTimer() {
    if (DailySpinHelper::IsResetDue()) PlayerManager::Instance()->EnsureDailySpins(true);
    // New rewards must not replace the pictures while the wheel turns; EndSpin catches up on the
    // display.
    if (!isSpinning) CheckWhatToDisplay();
}

void PopupDailySpinController::CheckWhatToDisplay() {
    UpdateRewardsToDisplay();
    const bool free = DailySpinHelper::IsNormalDailySpin();
    const bool forVideo = DailySpinHelper::IsAdDailySpin();
    // The free spin has to win here: with a video limit of 0 and no video available,
    // AreAllSpinsDoneForToday holds even at a count of 0.
    const bool allDone = !free && DailySpinHelper::AreAllSpinsDoneForToday();
    freeButtonGO->SetActive(free);
    adButtonGO->SetActive(forVideo);
    canvasTimerGO->SetActive(allDone);
    noVideoGO->SetActive(!free && !forVideo && !allDone);
    if (allDone) timer->StartCountdown(PlayerManager::Instance()->GetTimeToResetDailySpins(), 1);
}

void PopupDailySpinController::UpdateRewardsToDisplay() {
    Rows<Reward> rewards = DailySpinHelper::GetListOfRewardsByPlayerProgress();
    if (rewards.size() > kSectors) rewards.resize(kSectors);
    // Saves redrawing the sectors, as this runs at every refresh of the popup and the pool seldom
    // differs.
    if (rewards == rewardsToDisplay) return;
    rewardsToDisplay = std::move(rewards);
    for (int index = 0; index < std::ssize(rewardsToDisplay); ++index) Sector(index).Show(*rewardsToDisplay[index]);
}
