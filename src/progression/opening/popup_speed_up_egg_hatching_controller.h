#pragma once

#include <memory>

#include "ui/popups/popup_base_controller.h"

struct Boost;
class EggInstance;
class ItemController;
class LivePrice;
class NotEnoughCoinsTextTinting;
class SlotButtonController;

// Shows an egg that is counting down, and offers to boost it or to open it at once.
class PopupSpeedUpEggHatchingController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupSpeedUpEggHatching";

    void Show(ItemController& item, SlotButtonController& slot);
    void Show(SlotButtonController& slot);  // A slot without an egg: nothing to pay for and nothing to boost.
    void ClosePopup();

    int GetCoinCost() const;
    void OnOpenWithCoinsTap();
    void OnWatchAdTap() {}  // No video speeds up an egg.
    void Applyboost(const Boost& boost);

    void CheckBoostButtons();
    void InstantiateEgg();
    void Clean();
    void ToggleElementsInPopup(bool active);

    void OnStart() override;

    Ref<Label> description;
    Ref<Node> eggTransform;
    Template itemPrefab;
    Ref<Node> payWithCoinsButton;
    Ref<Node> freeButton;
    Ref<Label> priceText;
    Ref<NotEnoughCoinsTextTinting> coinCostTextTinter;
    Ref<LivePrice> coinCost;  // On priceText: keeps it, and its tint, in step with the countdown.
    Template tutorialArrow;
    Ref<Node> tutorialArrowContent;
    Ref<Node> BoostButtons;
    Ref<Node> speedArrow;
    Ref<Node> doubleArrow;
    Ref<Node> guaranteedArrow;

    std::shared_ptr<EggInstance> eggInstance;
    Ref<ItemController> itemController;  // The egg in its slot.
    Ref<ItemController> shownEgg;        // Its copy in this popup.
    Ref<SlotButtonController> sbc;

private:
    void Open(Ref<ItemController> item, SlotButtonController& slot);
    void ShowHintArrows();
};
