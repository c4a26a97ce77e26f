/*
 * Runs the popup for one slot, with or without an egg. Open stores the item, its egg instance and
 * the slot, which the rest reads until the next Show. The price follows the egg in the slot frame
 * by frame, while a separate copy of the egg is built for display, and that copy's timer closes
 * the popup at zero. Paying makes the slot's egg ready, saves and closes; a boost goes to the
 * slot's egg, after which the copy is rebuilt.
 */
#include "progression/opening/popup_speed_up_egg_hatching_controller.h"

#include <utility>

#include "engine/core/strings.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "platform/preferences.h"
#include "progression/boosts/boost_controller.h"
#include "progression/boosts/popup_boost_system_controller.h"
#include "progression/catalogs/toy_manager.h"
#include "progression/eggs/item_controller.h"
#include "progression/slots/slot_button_controller.h"
#include "progression/tutorial/tutorial_helper.h"
#include "progression/tutorial/tutorial_steps.h"
#include "services/localization/localization_manager.h"
#include "ui/popups/find_popup.h"
#include "ui/util/util.h"
#include "ui/widgets/live_price.h"
#include "ui/widgets/timer_behaviour.h"

namespace {

// Seasoned players now and then hear something else than the egg's own line.
std::string DescriptionKey(const EggInstance& egg) {
    constexpr int kToysForTimeLines = 16, kTimeLineFromDraw = 75;
    constexpr int kToysForRarityLines = 24, kRarityLineUpToDraw = 25;
    const auto draw = [] { return engine::random::Range(0, 100); };

    const int toys = ToyManager::Instance()->GetOwnedToysThatAppearInTheMachine(
        PlayerManager::Instance()->GetCurrentMachineToDisplay());
    const std::string general = "egg_general_" + engine::ToLower(egg.eggTimeDefinition.rarity) + "_description";
    // The two draws are independent. With 20 toys a first draw of 80 gives the time line, and any
    // draw below 75 gives the egg's own line. With 30 toys a first draw of 50 and a second of 20
    // give the general rarity line.
    if (draw() >= kTimeLineFromDraw && toys >= kToysForTimeLines) return general + "_time";
    if (toys < kToysForRarityLines || draw() > kRarityLineUpToDraw) return egg.eggDefinition.eggDescription;
    return general;
}

// Holds until the first toy is collected, and decides both which button shows and what a tap
// charges.
bool IsOpeningFree() {
    return PlayerManager::Instance()->GetcollectedToys().empty();
}

}  // namespace

void PopupSpeedUpEggHatchingController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        if (!TutorialHelper::IsTutorialDone()) tutorialArrow.Instantiate(*tutorialArrowContent);
    });
}

void PopupSpeedUpEggHatchingController::Show(ItemController& item, SlotButtonController& slot) {
    // Comes first because it sets eggInstance, which the description below dereferences.
    Open(item, slot);
    description->SetText(Localize(DescriptionKey(*eggInstance)));
    freeButton->SetActive(IsOpeningFree());
    ToggleElementsInPopup(!IsOpeningFree());
    coinCost->Follow([this, log = EggTime::PriceLog::Write]() mutable -> std::optional<int> {
        // The egg in the slot goes once it opens, while this popup is still fading out.
        if (!itemController) return std::nullopt;
        // Read again every frame; the price that the popup opens with is the one that is logged.
        return itemController->SpeedUpCost(std::exchange(log, EggTime::PriceLog::Skip));
    });
    tutorialArrowContent->SetActive(!TutorialHelper::IsTutorialDone());
    ShowHintArrows();
    InstantiateEgg();
}

// With no item set, a tap to pay and a boost both return at once.
void PopupSpeedUpEggHatchingController::Show(SlotButtonController& slot) {
    Open(nullptr, slot);
    description->SetText("");
    // An empty source replaces the one an earlier egg may have left, so its price is no longer
    // followed.
    coinCost->Follow({});
    freeButton->SetActive(false);
    ToggleElementsInPopup(false);
}

void PopupSpeedUpEggHatchingController::Open(Ref<ItemController> item, SlotButtonController& slot) {
    // Removes the copy left from the previous showing before the fields change. The boost buttons
    // come after the fields, since they are set from eggInstance.
    Clean();
    itemController = item;
    eggInstance = item ? item->eggInstance : nullptr;
    sbc = slot;
    CheckBoostButtons();
    ShowPopup();
}

void PopupSpeedUpEggHatchingController::ClosePopup() {
    // An offer for an egg that is ready would only waste gems.
    const Ref<PopupBoostSystemController> offer = FindPopup<PopupBoostSystemController>();
    if (offer && offer->IsVisible()) offer->HidePopup();
    if (visible) ToggleVisibility();
}

int PopupSpeedUpEggHatchingController::GetCoinCost() const {
    return itemController->SpeedUpCost().value_or(0);
}

void PopupSpeedUpEggHatchingController::OnOpenWithCoinsTap() {
    if (!visible || !itemController) return;
    PlayerManager& player = *PlayerManager::Instance();
    // The price on display is the one charged, not one worked out anew at the tap. With no price
    // shown, the tap does nothing.
    const std::optional<int> shown = coinCost->Shown();
    if (!shown) return;
    const int price = IsOpeningFree() ? 0 : *shown;
    if (player.GetCoins() < price) return Util::OpenStore();

    player.SpendCoins(price);
    // Only a tap made at the speed-up step moves the tutorial on; later ones leave it alone.
    if (player.GetTutorialStep() == tutorial_step::kSpeedUp) player.AdvanceTutorialStep();
    itemController->ForceReadyToOpenEgg();
    player.SavePlayer();
    ClosePopup();
}

void PopupSpeedUpEggHatchingController::Applyboost(const Boost& boost) {
    if (!itemController) return;
    itemController->ApplyBoost(&boost);
    // Brings the price up to date at once. The copy is then replaced, so that it starts from the
    // boosted instance with that slot's boost animations.
    coinCost->Refresh();
    Clean();
    InstantiateEgg();
}

void PopupSpeedUpEggHatchingController::CheckBoostButtons() {
    BoostButtons->SetActive(eggInstance && TutorialHelper::IsTutorialDone());
    if (!eggInstance) return;
    for (const Ref<BoostController> button : BoostButtons->GetAllInChildren<BoostController>()) {
        button->SetEggInstance(*eggInstance);
        button->ButtonActive(false);
    }
}

void PopupSpeedUpEggHatchingController::InstantiateEgg() {
    shownEgg = itemPrefab.Instantiate<ItemController>(*eggTransform);
    if (!shownEgg) return;
    // Ties the popup's life to the copy's countdown, so it closes by itself when the egg is ready.
    shownEgg->timerBehaviour->OnTimerReachedZero.Subscribe(*this, &PopupSpeedUpEggHatchingController::ClosePopup);
    shownEgg->InitWithLivingInstance(eggInstance, *sbc);
    shownEgg->ApplyBoostAnimations(sbc->slotIndex);
}

void PopupSpeedUpEggHatchingController::Clean() {
    // The copy's timer calls ClosePopup at zero, so it is stopped before its node is destroyed.
    if (shownEgg) shownEgg->timerBehaviour->StopTimer();
    eggTransform->DestroyChildren();
}

void PopupSpeedUpEggHatchingController::ToggleElementsInPopup(bool active) {
    payWithCoinsButton->SetActive(active);
}

void PopupSpeedUpEggHatchingController::ShowHintArrows() {
    // A stored 1 shows the arrow and is deleted in the same step, so the next opening hides it
    // unless the key has been set again.
    const auto showOnce = [](Node& arrow, const char* key) {
        const bool isDue = platform::Prefs().GetInt(key) == 1;
        if (isDue) platform::Prefs().DeleteKey(key);
        arrow.SetActive(isDue);
    };
    showOnce(*speedArrow, "TutorialArrow_boost_speedup");
    showOnce(*doubleArrow, "TutorialArrow_boost_doublereward");
    showOnce(*guaranteedArrow, "TutorialArrow_boost_guaranteedtoy");
}
