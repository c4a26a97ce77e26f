#pragma once

#include <string>

#include "progression/rewards/display_queue.h"
#include "ui/popups/popup_base_controller.h"

struct Egg;
struct EggContent;
struct Toy;
class RarityGroupController;
class ShowToyModalController;
class SlotButtonController;
class ToyImageController;

// Decides what an opened egg yields, and shows every new toy, wherever it came from.
class CollectEggController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupCollectEgg";

    void CollectEgg(const std::string& eggId, SlotButtonController& slbc, int slotIndex, bool forced);
    // One result: the toy, else the egg's duplicate reward, else a puzzle piece. It is granted at once; with `queue`
    // its display waits its turn.
    void GrantEggReward(const Toy* toy, const Egg* egg, bool grantToy, bool queue, bool grantPuzzlePiece);
    void GrantRandomReward(const EggContent& eggContent, const Egg& egg, bool queue);
    void GiveTutorialToys(bool forced, SlotButtonController& slbc, int slotIndex);
    void Cleanup(bool forced, SlotButtonController& slbc, int slotIndex);
    void ExecuteQueue(bool showing, Ref<Node> go);
    void Debug_GrantToy();

    void ToggleVisibility() override;
    void HidePopup() override;
    void OnStart() override;

    // For the reveal: the toy that is now shown, and the egg that it came from, if any.
    Event<const Toy&, const Egg*> OnToyShown;

    Ref<ShowToyModalController> modalContainer;
    Ref<Node> screenShotButton;
    Ref<Node> Overlay;
    Ref<RarityGroupController> rgc;
    Ref<ToyImageController> toyImageController;
    Ref<Label> worldName;

private:
    void Prepare();
    void GrantToy(const Toy& toy, bool addToCollection, bool queue);
    void ShowToy(const Toy& toy, const Egg* from);
    void AfterClosing();

    int maxRandomNumber = 0;
    DisplayQueue actions;
    const Egg* eggBeingOpened = nullptr;
};
