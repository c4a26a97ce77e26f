/*
 * Takes one egg from closed, through its countdown, to being collected by its slot. StartOpening
 * and ApplyBoost set the finish time in the shared EggInstance, store it with the player and
 * restart the timer. When the timer reaches zero, OnReadyToOpenEgg changes the look, and a tap
 * then leads to OnOpenEgg, which hands over to the slot. Paying to skip the wait goes through
 * ForceReadyToOpenEgg instead. One of the two Init methods must run first, since the others rely
 * on eggInstance and sbc.
 */
#include "progression/eggs/item_controller.h"

#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "platform/clock.h"
#include "progression/boosts/boost_enum.h"
#include "progression/eggs/egg_boosters_behaviour.h"
#include "progression/opening/popup_speed_up_egg_hatching_controller.h"
#include "progression/slots/slot_button_controller.h"
#include "progression/tutorial/tutorial_helper.h"
#include "progression/tutorial/tutorial_steps.h"
#include "services/audio/audio_manager.h"
#include "ui/helpers/asset_helper.h"
#include "ui/popups/find_popup.h"
#include "ui/util/util.h"
#include "ui/widgets/timer_behaviour.h"

using engine::DateTime;

void ItemController::Init(const Egg& egg, const EggTime& eggTime, DateTime time, SlotButtonController& slot) {
    // Min() marks a fresh egg, whose instance is made without a finish time. Any other value is a
    // saved finish time that the instance has to carry on with.
    const bool isRestored = time != DateTime::Min();
    sbc = slot;
    eggInstance = isRestored ? std::make_shared<EggInstance>(egg, eggTime, EggData{egg.id, time})
                             : std::make_shared<EggInstance>(egg, eggTime);
    eggImageGo = AssetHelper::InstantiateAsset(egg.assetPath, *eggHolder);

    // A closed egg shows its whole hatching time and a filled timer. If StartOpening runs below,
    // the running countdown takes over from this.
    timerBehaviour->SetTimerText(Util::FormatTime(eggTime.time()));
    timerBehaviour->SetTimerFilling(1);
    // Placing an egg renews its slot's record, so a restored one has to write its finish time back.
    if (startHatchImmediately || isRestored) StartOpening();

    Subscribe();
    ApplyBoostAnimations(slot.slotIndex);
    CheckIfEnoughCoinsToSpeedUp();
    // A restored egg may have finished while the game was closed, so the ready look is tried at
    // once instead of waiting for the timer's event. For an egg that is not ready the call does
    // nothing.
    OnReadyToOpenEgg();
}

void ItemController::Subscribe() {
    eggInstance->OnOpenEgg.Subscribe(*this, &ItemController::OnOpenEgg);
    timerBehaviour->OnTimerReachedZero.Subscribe(*this, &ItemController::OnReadyToOpenEgg);
    timerBehaviour->OnTimerMultipleOfFive.Subscribe(*this, &ItemController::CheckTimerSpeedUp);
    PlayerManager::Instance()->OnChangeCoins.Subscribe(*this, &ItemController::CheckIfEnoughCoinsToSpeedUp);
}

// The copy shares the instance with the egg in the slot, so both read the same finish time. It
// does not subscribe to any events and ignores taps, which leaves opening and collecting to the
// original. Its slotID stays -1, so SlotIndex falls back to the slot's own index.
void ItemController::InitWithLivingInstance(std::shared_ptr<EggInstance> instance, SlotButtonController& slot) {
    sbc = slot;
    eggInstance = std::move(instance);
    eggImageGo = AssetHelper::InstantiateAsset(eggInstance->eggDefinition.assetPath, *eggHolder);
    interactive = false;
    RestartCountdown();
}

void ItemController::StartOpening() {
    eggInstance->StartOpening();
    // The finish time is read after the instance has started opening, so the player's record and
    // the countdown get the same moment.
    PlayerManager::Instance()->SetTimerForEggAtIndex(sbc->slotIndex, eggInstance->eggData.whenShouldItFinish);
    RestartCountdown();
}

void ItemController::RestartCountdown() {
    timerBehaviour->StartCountdown(eggInstance->eggData.whenShouldItFinish,
                                   static_cast<float>(eggInstance->eggTimeDefinition.time()));
}

void ItemController::OnItemTap() {
    if (!interactive) return;
    const EggStatus status = eggInstance->eggStatus();
    // A ready egg opens at any tutorial step. The check below holds back just the start of
    // hatching and the speed-up popup until the player is past kFirstToySeen.
    if (status == EggStatus::READY_TO_OPEN) return OnOpenEgg();
    if (PlayerManager::Instance()->GetTutorialStep() <= tutorial_step::kFirstToySeen) return;

    if (status == EggStatus::CLOSED) {
        StartOpening();
    } else if (const auto popup = FindPopup<PopupSpeedUpEggHatchingController>()) {
        popup->Show(*this, *sbc);
    }
}

void ItemController::OnReadyToOpenEgg() {
    // This is reached from Init, from the boosts and from the timer, so it has to tolerate an egg
    // that is still closed or hatching.
    if (eggInstance->eggStatus() != EggStatus::READY_TO_OPEN) return;
    PlayerManager& player = *PlayerManager::Instance();

    if (speedUpGO) speedUpGO->SetActive(false);
    if (player.GetTutorialStep() == tutorial_step::kFirstEgg) TutorialHelper::Say("tutorial_tumblett_now_we_open");
    CountDownGO->SetActive(false);
    ReadyToOpenGO->SetActive(true);
    if (const Ref<Animator> animator = eggImageGo ? eggImageGo->Get<Animator>() : nullptr) {
        const bool isBig = player.IsboostApplied(sbc->slotIndex, BoostId(BoostEnum::DOUBLEREWARD));
        animator->Play(isBig ? egg_animation::kBigReady : egg_animation::kReady);
    }
    PlaySound("EggTimerDone");
}

void ItemController::OnOpenEgg() {
    if (!sbc) return;
    // Reads and clears the flag in one step, so the daily task counts a forced opening once and a
    // later ordinary opening does not count.
    const bool forced = std::exchange(forcedOpening, false);
    sbc->CollectEgg(forced);
    if (forced) PlayerManager::Instance()->IncreaseDailyTaskWithType("SPEEDUP_EGG", 1);
}

void ItemController::ForceReadyToOpenEgg() {
    if (!eggInstance) return;
    if (speedUpGO) speedUpGO->SetActive(false);
    // The countdown is stopped first, so it does not run on towards the old finish time while the
    // egg is already being opened.
    timerBehaviour->StopTimer();
    eggInstance->eggData.whenShouldItFinish = platform::Clock().Now();
    eggInstance->SetEggStatus(EggStatus::READY_TO_OPEN);
    forcedOpening = true;
    OnOpenEgg();
}

void ItemController::ApplyBoost(const Boost* boost) {
    if (!boost) return;
    // The boost takes a fraction of the time still left, not of the whole hatching time. With
    // reduce_time 0.25 and 3600 seconds left, 3600 * 0.75 = 2700 seconds remain, counted from now.
    const double secondsLeft = eggInstance->remainingTimeSpan().TotalSeconds() * (1 - boost->reduce_time);
    const DateTime finish = platform::Clock().Now().AddSeconds(secondsLeft);
    eggInstance->eggData.whenShouldItFinish = finish;
    PlayerManager::Instance()->ModifyEggTime(sbc->slotIndex, finish);
    RestartCountdown();
}

void ItemController::ApplyBoostAnimations(int index) {
    slotID = index;
    const std::vector<std::string> applied = PlayerManager::Instance()->GetBoostForSlot(index);
    const Ref<EggBoostersBehaviour> boosters = eggImageGo ? eggImageGo->Get<EggBoostersBehaviour>() : nullptr;
    if (applied.empty() || !boosters) return;

    for (const std::string& id : applied) {
        if (id == BoostId(BoostEnum::SPEEDUP)) boosters->AccelerateEgg();
        if (id == BoostId(BoostEnum::DOUBLEREWARD)) boosters->_animator->Play(egg_animation::kBigIdle);
        if (id == BoostId(BoostEnum::GUARANTEEDTOY)) boosters->ActivateCrown();
    }
    // Comes after the loop so that an egg that is already ready ends on its ready animation and
    // not on the idle one that a boost has just started.
    OnReadyToOpenEgg();
    CheckIfEnoughCoinsToSpeedUp();
}

int ItemController::SlotIndex() const {
    // slotID is -1 until ApplyBoostAnimations has run.
    return slotID >= 0 ? slotID : sbc->slotIndex;
}

std::optional<int> ItemController::SpeedUpCost(EggTime::PriceLog log) const {
    PlayerManager& player = *PlayerManager::Instance();
    // An empty slot gives no price at all, which callers must tell apart from a price of 0.
    if (!player.GetSlotContent(SlotIndex())) return std::nullopt;

    const Egg& egg = eggInstance->eggDefinition;
    const std::string& machineId = ContentData::GetMachineForContent(egg.id)->id;
    const int toys = static_cast<int>(player.GetcollectedToys(machineId).size());
    // The price depends on the toys collected in the egg's machine, on the rarity and on the share
    // of the hatching time that is left, so it has to be worked out again as time passes.
    const float timeLeft = player.PercentageTimeLeft(SlotIndex(), eggInstance->eggTimeDefinition.time());
    return EggTime::GetCoinCost(toys, egg.rarity, timeLeft, machineId, log);
}

void ItemController::CheckIfEnoughCoinsToSpeedUp() {
    if (!speedUpGO || !TutorialHelper::IsTutorialDone()) return;
    const std::optional<int> cost = SpeedUpCost();
    if (!cost) return;
    // A closed or ready egg gets no marker, even if the player has the coins, because there is no
    // countdown to shorten.
    speedUpGO->SetActive(eggInstance->eggStatus() == EggStatus::OPENING &&
                         PlayerManager::Instance()->HasEnoughCurrency("COIN", *cost));
}

void ItemController::OnCreate() {
    // A timer that was assigned beforehand is kept. Otherwise the one on this node is used.
    if (!timerBehaviour) timerBehaviour = GetNode().Get<TimerBehaviour>();
}
