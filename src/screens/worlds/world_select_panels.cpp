/*
 * Fills the panels of the world select screen for the selected world. SelectMachine is the entry
 * point: it moves the index and id first, since the other methods read them, and then refreshes
 * name, buttons, progress, countdown and background. The order matters for the buttons, because
 * CheckMachineButtonStates gives them a first state that ShowUnlockProgress then reads and
 * corrects for worlds not yet playable. The countdown calls back into two of these methods when it
 * reaches zero.
 */
#include "engine/widgets/slider.h"
#include "foundation/data/rows/puzzles.h"
#include "foundation/player/player_manager.h"
#include "progression/catalogs/toy_manager.h"
#include "progression/machines/machine_manager.h"
#include "progression/machines/world_sale.h"
#include "screens/progress.h"
#include "screens/worlds/world_backgrounds_controller.h"
#include "screens/worlds/world_select_machine_controller.h"
#include "screens/worlds/world_tumblett_controller.h"
#include "services/localization/localize_me.h"
#include "ui/widgets/timer_behaviour.h"

namespace {

constexpr float kFlipSeconds = 0.15f;
constexpr float kBarSeconds = 0.35f;

void SetBarFilling(Ref<Image> fill, float share) {
    if (!fill) return;
    // Paging quickly would otherwise leave two tweens writing the same fill.
    tween::KillAll(*fill);
    tween::Value(*fill, fill->fillAmount, share, kBarSeconds, [fill](float value) {
        // The elastic ease overshoots: on the way to 1 it passes above it, which a fill cannot
        // show.
        fill->fillAmount = engine::Clamp01(value);
    }).SetEase(Ease::OutElastic);
}

void SetBarFilling(Ref<Slider> slider, float share) {
    if (slider) SlideTo(*slider, share, kBarSeconds).SetEase(Ease::OutElastic);
}

// Works for an image or a slider, as SetBarFilling has an overload for both.
template <class Bar>
void ShowProgress(Label& count, Ref<Bar> bar, Progress progress) {
    count.SetText(progress.Text());
    SetBarFilling(bar, progress.Share());
}

}  // namespace

void WorldSelectMachineController::SelectMachine(const std::string& selectedMachineId, bool forceSelect) {
    // Paging against the end of the wheel selects the same world again; this keeps the paper from
    // flipping for nothing.
    if (selectedMachineId == currentSelectedMachineId && !forceSelect) return;
    currentSelectedMachineId = selectedMachineId;
    // The exchange stores the new index and yields the old one, which is negative just the first
    // time.
    const bool isFirst = std::exchange(currentSelectedMachineIndex, IndexOf(selectedMachineId)) < 0;
    if (isFirst) worldsContainerController->SelectIslandWithoutAnimation(currentSelectedMachineIndex);

    ChangeMachineNameInPaper();
    // Remembers the choice, so the screen opens on this world next time.
    PlayerManager::Instance()->SetCurrentMachineToDisplay(selectedMachineId);
    worldCompletedContainer->SetActive(
        MachineManager::Instance()->IsMachineCollectionCompleted(selectedMachineId, false));
    CheckMachineButtonStates();
    SetMachineToyProgress();
    SetupTimeLimitedWorld();
    worldBackgroundsController->SelectMachineBackground(selectedMachineId);
    // The callback reads the selection when it runs, not when it is set here.
    if (worldTumblettController) worldTumblettController->Init(OwnedBy(*this, [this] { _GoToSelectedWorld(); }));
}

void WorldSelectMachineController::ChangeMachineNameInPaper() {
    const auto foldTo = [this](float scaleY) {
        return tween::Scale(*paperCanvas, Vec2(1, scaleY), kFlipSeconds).SetEase(Ease::InOutBounce);
    };
    // Without this, a flip from the previous selection would go on scaling the same paper.
    paperFlip_.Kill();
    // Folds flat in 0.15 s, changes the name while the paper has no height, and unfolds in another
    // 0.15 s.
    paperFlip_ = Sequence(*this)
                     .Append(foldTo(0))
                     .AppendCallback([this] { LocalizeMe::Bind(machineNameText->GetNode(), Selected().machineName); })
                     .Append(foldTo(kPaperRestScale));
}

// Out of time wins over a waiting prize: such a world gets the locked button, not go or unlock.
// With time left, a waiting prize decides between unlock and go.
void WorldSelectMachineController::CheckMachineButtonStates() {
    MachineManager& machines = *MachineManager::Instance();
    const Machine& world = Selected();
    const bool prizeWaits = machines.IsMachinePlayableButPrizeNotRedeemed(world.id);
    const bool outOfTime = world.isTimeLimited() && !machines.IsMachineActive(world.id);
    const bool comingSoon = !world.isTimeLimited() && world.IsLocked;
    goButton->SetActive(!outOfTime && !prizeWaits);
    unlockButton->SetActive(!outOfTime && prizeWaits);
    lockedGoButton->SetActive(outOfTime);
    MachineCanBeUnlocked->SetActive(!comingSoon);
    MachineCanNotBeUnlocked->SetActive(comingSoon);
}

void WorldSelectMachineController::SetMachineToyProgress() {
    const bool playable = MachineManager::Instance()->IsMachinePlayable(currentSelectedMachineId);
    const bool hasPuzzles = PuzzleConfig::GetPuzzlesPerMachineAmount(currentSelectedMachineId) > 0;
    // The first world has no world before it to open it, so while locked it shows the gems panel
    // in place of the toys slider.
    const bool gemsOnly = currentSelectedMachineIndex == 0;
    toysCollectedGO->SetActive(playable);
    puzzlesCollectedGO->SetActive(playable && hasPuzzles);
    puzzlesCollectedDisabledGO->SetActive(playable && !hasPuzzles);
    toysRequiredGO->SetActive(!playable && !gemsOnly);
    gemsOnlyGO->SetActive(!playable && gemsOnly);
    // Cleared first, as ShowUnlockProgress alone turns it on, for a first world on sale.
    saleButton->SetActive(false);
    playable ? ShowCollectedProgress() : ShowUnlockProgress();
}

void WorldSelectMachineController::ShowCollectedProgress() {
    const std::string& id = currentSelectedMachineId;
    ShowProgress(*toysCollectedAmountText, toysCollectedFillImage,
                 {ToyManager::Instance()->GetOwnedToysThatAppearInTheMachine(id),
                  static_cast<int>(Toy::GetAllToysThatAppearInMachine(id).size())});
    ShowProgress(
        *puzzlesCollectedAmountText, puzzlesCollectedFillImage,
        {PlayerManager::Instance()->GetCompletedPuzzlesAmount(id), PuzzleConfig::GetPuzzlesPerMachineAmount(id)});
}

// Runs for worlds that are not playable, where pressing go leads to ShowWhyLocked.
void WorldSelectMachineController::ShowUnlockProgress() {
    if (currentSelectedMachineIndex == 0) {
        LocalizeMe::Bind(cantBuyWithToys->GetNode(), "unlock_with_gems");
        const bool onSale = world_sale::Includes(Selected());
        saleButton->SetActive(onSale);
        // Relies on CheckMachineButtonStates having set the locked button just before, so that go
        // does not appear beside it.
        goButton->SetActive(!onSale && !lockedGoButton->IsActive());
    } else {
        // A later world gets the go button if the one before it is playable. For index 3 that is
        // world 2; if that is locked too, the locked button shows.
        const bool isNext =
            MachineManager::Instance()->IsMachinePlayable(Worlds()[currentSelectedMachineIndex - 1]->id);
        goButton->SetActive(isNext);
        lockedGoButton->SetActive(!isNext);
    }
    ShowProgress(*toysRequiredAmountText, toysRequiredSlider,
                 {PlayerManager::Instance()->GetCollectedToysCount(), Selected().toysToUnlockAmount});
}

void WorldSelectMachineController::SetupTimeLimitedWorld() {
    const Machine& world = Selected();
    const bool ended = MachineManager::Instance()->IsMachineTimeExpired(world.id);
    const bool counts = world.isTimeLimited() && !ended;
    timeLimitedWorldTimer->StopTimer();
    // The timer is shared by all worlds, so the last one's handler must go before another is
    // added.
    timeLimitedWorldTimer->OnTimerReachedZero.Clear();
    timeLimitedWorldContainer->SetActive(counts);
    timeEndedContainer->SetActive(ended);
    // Worlds without a time limit and ended ones need no countdown, and the timer stays stopped.
    if (!counts) return;

    const bool started = MachineManager::Instance()->IsMachineTimeStarted(world.id);
    for (const Ref<Label> title : {timeLimitedWorldContainerTitle, timeLimitedWorldContainerTitleText}) {
        if (!title) continue;
        LocalizeMe::Bind(title->GetNode(), started ? "world_select_time_limited_timer_time_left"
                                                   : "world_select_time_limited_timer_starts_in");
    }
    // Before the start it counts to the start, afterwards to the end.
    timeLimitedWorldTimer->StartCountdown(started ? world.timeLimitedEndParsed() : world.timeLimitedStartParsed(), 1);
    // Running setup again moves the world on: from waiting to counting its time left, and from
    // that to the ended container.
    timeLimitedWorldTimer->OnTimerReachedZero.Subscribe(*this, [this] {
        CheckMachineButtonStates();
        SetupTimeLimitedWorld();
    });
}
