/*
 * Runs the machine's refill cycle. A countdown that reaches zero calls ResetMachine, whose message
 * routine ends by working out the next due time from the player's record and starting the next
 * countdown. isResetting covers the time of the message, when the reset buttons are off and the
 * sign for an empty machine stays dark. Apart from that cycle, each moving phase of the claw game
 * counts the items left and updates the glow, the daily task and the tutorial arrow.
 */
#include "progression/reset/reset_machine_timer_controller.h"

#include "foundation/player/player_manager.h"
#include "gameplay/claw_requests.h"
#include "gameplay/content/items_helper.h"
#include "gameplay/controllers/game_controller.h"
#include "gameplay/entities/contexts.h"
#include "platform/clock.h"
#include "progression/tutorial/tutorial_arrow.h"
#include "progression/tutorial/tutorial_helper.h"
#include "services/localization/localization_manager.h"
#include "services/localization/localize_me.h"
#include "ui/widgets/timer_behaviour.h"

namespace {
constexpr float kMessageSeconds = 3.5f;
constexpr float kLastItemLineSeconds = 11;
constexpr float kSettleSeconds = 0.1f;
}  // namespace

void ResetMachineTimerController::OnStart() {
    timerBehaviour->OnTimerReachedZero.Subscribe(*this, &ResetMachineTimerController::_ResetMachine);
    StartRoutine(Begin());
}

Routine ResetMachineTimerController::Begin() {
    // The claw game hears only of the requests that are made after its systems exist.
    const Ref<GameController> game = engine::scenes::FindFirst<GameController>();
    co_await Until([game] { return game->HasSystems(); });
    Listen();
    // Another caller may have started a reset during the wait. Its message routine works out the
    // next time itself when it ends.
    if (!isResetting) CalculateResetTime();
}

void ResetMachineTimerController::Listen() {
    // The exchange answers the earlier value, so only the first call registers. A second listener
    // would run the check twice per moving phase and count CLEAR_MACHINE double.
    if (std::exchange(isListening, true)) return;
    Contexts::sharedInstance().game->CreateEntity().AddMovingPhaseListener(*this);
}

void ResetMachineTimerController::CalculateResetTime() {
    const engine::DateTime time = PlayerManager::Instance()->GetTImeToResetMachine();
    // A time that passed while nobody was counting refills at once, and a time equal to now counts
    // as passed.
    if (time <= platform::Clock().Now()) {
        ResetMachine();
    } else {
        timerBehaviour->StartCountdown(time, 1);
    }
}

void ResetMachineTimerController::ResetMachine(std::function<void()> executeOnFinish) {
    // A reset can be asked for while Begin still waits, so it makes sure of the listener itself.
    Listen();
    isResetting = true;
    ResetIndicator();
    timerBehaviour->StopTimer();
    claw_requests::ResetContent();
    PlayerManager::Instance()->AddMachineResets(true);
    StartRoutine(ShowResetingMessage(std::move(executeOnFinish)));
}

Routine ResetMachineTimerController::ShowResetingMessage(std::function<void()> onFinish) {
    timerBehaviour->SetTimerText(Localize("main_scene_reset_machine_resetting_message"));
    ShowAsBusy(true);
    co_await Seconds(kMessageSeconds);
    ShowAsBusy(false);

    isResetting = false;
    if (onFinish) onFinish();
    // This comes after the callback and reads the time afresh. If the due time still lies in the
    // past, another reset starts straight away.
    CalculateResetTime();
}

void ResetMachineTimerController::ShowAsBusy(bool busy) {
    for (const Ref<Button> button : resetButtons) button->SetInteractable(!busy);
    TimerLabel->GetNode().SetActive(!busy);
    TimerLabel->DoReplace();
}

void ResetMachineTimerController::ResetIndicator() {
    if (tapMeIndicator) tapMeIndicator->color.a = 0;
    noMoreContentAnimator->SetBool(kGlowing, false);
    tween::Rotate(*contentCanvas, 0, kSettleSeconds);
    ShowHideTutorialArrow(false);
}

void ResetMachineTimerController::ShowHideTutorialArrow(bool show) {
    if (freeTextContainer) freeTextContainer->SetActive(show);
    if (normalTextContainer) normalTextContainer->SetActive(!show);
    PopTutorialArrow(*tutorialObjectContainer, show);
}

void ResetMachineTimerController::CheckIfTheresMoreContent() {
    // A moving phase during the message must neither light the glow again nor count the machine as
    // cleared.
    if (isResetting) return ResetIndicator();

    PlayerManager& player = *PlayerManager::Instance();
    const std::size_t items = ItemsHelper::GetItems().size();
    noMoreContentAnimator->SetBool(kGlowing, items == 0);
    if (items == 0) player.IncreaseDailyTaskWithType("CLEAR_MACHINE", 1);
    if (items == 1) TutorialHelper::Say("tutorial_reset_machine_before_cleaning_content", kLastItemLineSeconds);
    ShowHideTutorialArrow(player.IsTutorialReadyForMachineCleaned());
}
