/*
 * Declares the world select screen, whose selection is held as an index into the container's
 * worlds together with the matching id. The button handlers change that selection or act on it,
 * and the panel methods redraw the screen from it. Open has to make the first selection before
 * anything reads Selected().
 */
#pragma once

#include <limits>
#include <string>

#include "engine/prelude.h"
#include "screens/worlds/worlds_container_controller.h"

class DotPagesController;
class PopupCollectionContentController;
class TimerBehaviour;
class WorldBackgroundsController;
class WorldTumblettController;

// The world select screen: one world's name, progress and countdown, and the button that fits its state.
class WorldSelectMachineController : public Component {
public:
    static constexpr const char* kScenePath = "CanvasBottom/WorldSelectUI";
    // The paper's vertical scale at rest; a flip goes from here to 0 and back.
    static constexpr float kPaperRestScale = -1;

    // The direction is the way the old island leaves: for the previous world it goes out to the
    // right. The two times are this button's own press and the other's.
    void OnLeftButtonPressed() { Page(IslandMovementDirection::RIGHT, leftPress, rightPress); }
    void OnRightButtonPressed() { Page(IslandMovementDirection::LEFT, rightPress, leftPress); }
    void GoToSelectedWorld();
    void ShowWhyLocked();
    // `forced` is for a world that has just been bought.
    void OnUnlockButtonPressed(bool forced);
    void OpenCollectionPopup();
    void OpenPuzzleGalleryPopup();
    void ShowTumblett(bool show);

    Ref<Label> machineNameText;
    Ref<Node> paperCanvas;  // Rests upside down; what it holds is turned back.

    Ref<Node> toysCollectedGO;
    Ref<Image> toysCollectedFillImage;
    Ref<Label> toysCollectedAmountText;
    Ref<Button> collectionButton;
    Ref<Node> puzzlesCollectedGO;
    Ref<Image> puzzlesCollectedFillImage;
    Ref<Label> puzzlesCollectedAmountText;
    Ref<Node> puzzlesCollectedDisabledGO;
    Ref<Button> puzzlesButton;

    Ref<Node> toysRequiredGO;
    Ref<Node> gemsOnlyGO;
    Ref<Label> cantBuyWithToys;  // On gemsOnlyGO.
    Ref<Slider> toysRequiredSlider;
    Ref<Label> toysRequiredAmountText;

    Ref<Node> goButton, saleButton, unlockButton, lockedGoButton;
    Ref<Node> worldCompletedContainer;
    Ref<WorldsContainerController> worldsContainerController;
    Ref<WorldBackgroundsController> worldBackgroundsController;
    Ref<WorldTumblettController> worldTumblettController;  // Optional.
    Ref<PopupCollectionContentController> collectionContentController;
    Ref<DotPagesController> dotPagesController;  // Optional.
    Ref<Node> MachineCanBeUnlocked, MachineCanNotBeUnlocked;

    Ref<Node> timeLimitedWorldContainer;
    Ref<Node> timeEndedContainer;
    Ref<Label> timeLimitedWorldContainerTitle, timeLimitedWorldContainerTitleText;  // Optional.
    Ref<TimerBehaviour> timeLimitedWorldTimer;

    void OnStart() override { StartRoutine(Open()); }

private:
    // Makes the time since the last press infinite, so the first press passes. With 0 instead, a
    // press at 0.2 s on the clock would be taken for a quick turn.
    static constexpr double kNever = -std::numeric_limits<double>::infinity();

    Routine Open();
    // The container owns the list, so indices here and there mean the same world. It is empty
    // until IsReady().
    const Rows<Machine>& Worlds() const { return worldsContainerController->Worlds(); }
    int IndexOf(const std::string& machineId) const;
    // Needs a valid index, so it must not be called before the first SelectMachine.
    const Machine& Selected() const { return *Worlds().at(currentSelectedMachineIndex); }
    // Writes the time to `press` when the press is accepted.
    void Page(IslandMovementDirection direction, double& press, double oppositePress);
    void UpdatePageDotSelection(int newIndex);
    void PlayWorldMusic();
    void LockButtons(bool doLock);
    void _GoToSelectedWorld();
    void FinishUnlock();

    // The panels (world_select_panels.cpp), all for the selected world.
    void SelectMachine(const std::string& selectedMachineId, bool forceSelect);
    void ChangeMachineNameInPaper();
    void CheckMachineButtonStates();
    void SetMachineToyProgress();
    void ShowCollectedProgress();
    void ShowUnlockProgress();
    void SetupTimeLimitedWorld();

    // Negative until the first selection, which is how SelectMachine knows to place the islands
    // without animation.
    int currentSelectedMachineIndex = -1;
    std::string currentSelectedMachineId;
    // Starts locked, so presses are ignored until Open has finished.
    bool buttonsLocked = true;
    std::vector<std::string> tumblettSounds{"Wooh_01", "Wooh_02", "Wooh_03", "Wooh_04"};
    double leftPress = kNever;
    double rightPress = kNever;
    // Kept so that a new selection can stop a flip still under way.
    Sequence paperFlip_;
};
