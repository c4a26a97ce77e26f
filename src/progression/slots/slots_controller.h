#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

class SlotButtonController;

// The bar of hatching slots. It builds them for the current machine and puts the saved eggs back.
class SlotsController : public Component {
public:
    // The bar of the machine screen; empty on other screens.
    static Ref<SlotsController> Find();
    static std::string SlotName(int slotIndex);

    void RefreshSlots();
    void CheckForSlotsArt();
    void ApplyBoostAnimations();
    void DisplayNonTutorialSlots(bool show);

    void ShowHideTutorialArrow(bool active);
    // Points at the next slot, once, when the player first holds the gems that it costs.
    void CheckForSecondSlot(int newAmount);

    void OnStart() override;

    Template TutorialArrow;
    Ref<Node> tutorialObject;
    Ref<Node> slotsContainer;
    std::vector<Ref<SlotButtonController>> slotControllers;
    float timeLimitWaiting = 1;

private:
    void Build();
    void BuildSlots();
    void RestoreEggs();
    Routine DisplayLaterSlots(bool show);

    float timeWaiting = 0;
};
