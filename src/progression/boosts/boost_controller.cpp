/*
 * Drives one boost button from the choice of its row to the effect on the egg. SetEggInstance
 * finds the egg's machine and picks the row by the toys collected there; a click hands that row to
 * the boost popup, which calls ButtonActive(true) back once the boost is paid for. ButtonActive
 * records the boost on the slot and starts the effects, while Refresh derives the button's look
 * from the player's state. Slot and egg are reached through psuehc, so it must be set first.
 */
#include "progression/boosts/boost_controller.h"

#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "progression/boosts/popup_boost_system_controller.h"
#include "progression/catalogs/toy_manager.h"
#include "progression/eggs/egg_boosters_behaviour.h"
#include "progression/eggs/item_controller.h"
#include "progression/opening/popup_speed_up_egg_hatching_controller.h"
#include "progression/slots/slot_button_controller.h"
#include "services/audio/audio_manager.h"
#include "ui/popups/find_popup.h"

namespace {
constexpr Color kHeldBadge = Color::Hex(0xb9f2a0);
constexpr Color kBuyBadge = Color::Hex(0x5eeae2);
}  // namespace

void BoostController::OnStart() {
    PlayerManager::Instance()->OnChangeInGameCurrency.Subscribe(*this, &BoostController::OnChangeInGameCurrency);
}

void BoostController::OnEnable() {
    // The node can be enabled before the popup has an egg, and then there is nothing to judge the
    // button by.
    if (psuehc->eggInstance) Refresh();
}

void BoostController::SetEggInstance(const EggInstance& egg) {
    UpdateBoostInfo(ContentData::GetMachineForContent(egg.eggDefinition.id)->id);
}

void BoostController::UpdateBoostInfo(const std::string& machineId) {
    eggMachineId = machineId;
    const int toys = static_cast<int>(PlayerManager::Instance()->GetcollectedToys(machineId).size());
    boost = Boost::GetBoostPerAmountOfToys(BoostId(boostName), toys);
}

void BoostController::OnClick() {
    const Ref<PopupBoostSystemController> offer = FindPopup<PopupBoostSystemController>();
    if (offer && boost) offer->Init(*boost, *this);
}

void BoostController::ButtonActive(bool active) {
    // Keeps a second call from recording the boost for the slot again and replaying its effects.
    if (active && !IsApplied()) {
        if (boostName == BoostEnum::SPEEDUP) psuehc->Applyboost(*boost);
        PlayerManager::Instance()->BuyBoostForSlot(psuehc->sbc->slotIndex, *boost);
        StartRoutine(ApplyEffects());
    }
    Refresh();
}

bool BoostController::IsApplied() const {
    return PlayerManager::Instance()->IsboostApplied(psuehc->sbc->slotIndex, BoostId(boostName));
}

void BoostController::Refresh() {
    const bool isUnlocked = CheckIfEnabled();
    const bool isUseful = CheckIfToysAreAvailable();
    // Exactly one of the three nodes shows: usable, locked, or unlocked but of no use.
    // CheckAmountOfFreeBoosts reads enabledGO's state, so it has to run after this.
    enabledGO->SetActive(isUnlocked && isUseful);
    disabled->SetActive(!isUnlocked);
    DisabledButtonGO->SetActive(isUnlocked && !isUseful);
    button->SetInteractable(isUnlocked && isUseful && !IsApplied());
    CheckAnimation();
    CheckAmountOfFreeBoosts();
}

bool BoostController::CheckIfEnabled() const {
    return boost && PlayerManager::Instance()->IsUnlocked(boost->id);
}

bool BoostController::CheckIfToysAreAvailable() const {
    // With 11 of a machine's 12 toys owned, 11 < 12 leaves one to guarantee; with all 12 the
    // button is of no use. Other kinds of boost skip the test.
    return boostName != BoostEnum::GUARANTEEDTOY ||
           ToyManager::Instance()->GetOwnedToysThatAppearInTheMachine(eggMachineId) <
               std::ssize(Toy::GetAllToysThatAppearInMachine(eggMachineId));
}

void BoostController::CheckAnimation() {
    anim->GetNode().SetActive(IsApplied());
}

void BoostController::CheckAmountOfFreeBoosts() {
    if (!boost) return;
    const int held = PlayerManager::Instance()->GetInGameCurrencyAmount(boost->currencyName);
    backgroundAmount->color = held > 0 ? kHeldBadge : kBuyBadge;
    // Holding 3 shows "3"; holding none shows "+", since a click then leads to the gem offer.
    AmountOfFreeBoostsText->SetText(held > 0 ? std::to_string(held) : "+");
    AmountOfFreeBoosts->SetActive(enabledGO->IsActive() && !IsApplied());
}

Routine BoostController::ApplyEffects() {
    // The rest runs a frame later, after ButtonActive has refreshed the button. The egg is looked
    // up only then, and without a booster component on it just the sound plays.
    co_await NextFrame();
    PlaySound(_sfxName);
    const Ref<EggBoostersBehaviour> egg = psuehc->eggTransform->GetInChildren<EggBoostersBehaviour>();
    if (!egg) co_return;
    switch (boostName) {
        case BoostEnum::SPEEDUP:
            boostsAnimator->Play(boost_animation::kSpeedUp);
            egg->AccelerateEgg();
            break;
        case BoostEnum::DOUBLEREWARD:
            boostsAnimator->Play(boost_animation::kDoubleReward);
            egg->_animator->Play(egg_animation::kGrow);
            break;
        case BoostEnum::GUARANTEEDTOY:
            boostsAnimator->Play(boost_animation::kGuaranteedToy);
            egg->ActivateCrown();
            break;
    }
}
