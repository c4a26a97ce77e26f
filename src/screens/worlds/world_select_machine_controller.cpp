/*
 * Runs the world select screen: opening it, paging between worlds, entering one and unlocking one.
 * Open waits for the islands, selects the world on display and then frees the buttons. From there
 * the actions work on the current selection, which SelectMachine changes along with the panels.
 * buttonsLocked keeps paging, entering and unlocking from overlapping, so a path that sets it has
 * to clear it again unless it leaves the scene.
 */
#include "screens/worlds/world_select_machine_controller.h"

#include "engine/core/lists.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "progression/machines/machine_manager.h"
#include "progression/machines/popup_world_locked_controller.h"
#include "progression/rewards/reward_manager.h"
#include "screens/collection/popup_collection_content_controller.h"
#include "screens/puzzles/popup_puzzle_gallery_controller.h"
#include "screens/worlds/dot_pages_controller.h"
#include "screens/worlds/world_tumblett_controller.h"
#include "services/audio/audio_manager.h"
#include "services/transitions/scene_names.h"
#include "services/transitions/transition_scene_manager.h"
#include "ui/popups/find_popup.h"

namespace {

constexpr float kMuffledMusicLevel = 0.05f;
constexpr double kTurnAroundSeconds = 0.3;

bool IsAnyPopupOpen() {
    return PopupManager::Instance()->GetOpenPopupsAmount() > 0;
}

}  // namespace

Routine WorldSelectMachineController::Open() {
    LockButtons(true);
    // Worlds() and the islands are filled once initialization is done, and the selection below
    // needs both.
    co_await Until([this] { return worldsContainerController->IsReady(); });

    // A world that is not in the list gives a negative index, and the screen then opens on the
    // first one.
    const int index = std::max(0, IndexOf(PlayerManager::Instance()->GetCurrentMachineToDisplay()));
    if (dotPagesController) dotPagesController->Init(Worlds(), index);
    SelectMachine(Worlds().at(index)->id, false);
    LockButtons(false);
    PopupBaseController::OnPopupToggling().Subscribe(*this, [this](bool isShowing, Ref<Node>) {
        // While an island is being unlocked she stays away.
        if (isShowing || (!IsAnyPopupOpen() && !buttonsLocked)) ShowTumblett(!isShowing);
    });
    PlayWorldMusic();
}

int WorldSelectMachineController::IndexOf(const std::string& machineId) const {
    return engine::IndexOf(Worlds(), Machine::GetMachineById(machineId));
}

void WorldSelectMachineController::Page(IslandMovementDirection direction, double& press, double oppositePress) {
    // A press within 0.3 s of one the other way is dropped; repeated presses the same way are not
    // held back.
    if (buttonsLocked || Time().now - oppositePress < kTurnAroundSeconds) return;
    press = Time().now;

    const bool backwards = direction == IslandMovementDirection::RIGHT;
    const int before = currentSelectedMachineIndex;
    // The container returns the index it really reached: it passes over worlds without an island
    // and stays put at the ends. From 2, asking for 3 may give 4.
    const int index = worldsContainerController->SelectIsland(before + (backwards ? -1 : 1), direction);
    SelectMachine(Worlds().at(index)->id, false);
    if (!backwards && index == before) return;
    UpdatePageDotSelection(index);
    PlayWorldMusic();
}

void WorldSelectMachineController::UpdatePageDotSelection(int newIndex) {
    if (dotPagesController) dotPagesController->SelectDot(newIndex);
}

void WorldSelectMachineController::PlayWorldMusic() {
    const bool isOpen = MachineManager::Instance()->IsMachineDisplayable(currentSelectedMachineId);
    // A world that cannot be displayed yet still plays its music, at a level of 0.05.
    AudioManager::Instance()->PlayMusic(Selected().backgroundMusic, isOpen ? 1 : kMuffledMusicLevel);
}

void WorldSelectMachineController::LockButtons(bool doLock) {
    buttonsLocked = doLock;
    collectionButton->SetInteractable(!doLock);
    puzzlesButton->SetInteractable(!doLock);
}

void WorldSelectMachineController::GoToSelectedWorld() {
    if (buttonsLocked) return;
    if (!MachineManager::Instance()->IsMachinePlayable(currentSelectedMachineId)) return ShowWhyLocked();
    LockButtons(true);
    PlaySound(Utils::PickAny(tumblettSounds));
    // With her on the screen, the walk comes first and its end calls _GoToSelectedWorld through
    // the callback given in SelectMachine.
    worldTumblettController ? worldTumblettController->GoToMachine() : _GoToSelectedWorld();
}

void WorldSelectMachineController::_GoToSelectedWorld() {
    // A bought world's time may have run out during the walk.
    if (!MachineManager::Instance()->IsMachinePlayable(currentSelectedMachineId)) {
        if (worldTumblettController) worldTumblettController->TurnBack();
        // Must come before ShowWhyLocked, which shows nothing while the buttons are locked.
        LockButtons(false);
        return ShowWhyLocked();
    }
    PlayerManager::Instance()->SetCurrentMachine(currentSelectedMachineId);
    TransitionSceneManager::Instance()->DoTransitionToScene(scene_names::kMain);
}

void WorldSelectMachineController::ShowWhyLocked() {
    const auto popup = FindPopup<PopupWorldLockedController>();
    if (popup && !buttonsLocked) popup->Init(currentSelectedMachineId);
}

void WorldSelectMachineController::OnUnlockButtonPressed(bool forced) {
    if (buttonsLocked && !forced) return;
    // Stays locked until FinishUnlock, so that the selection cannot change under the animation.
    LockButtons(true);
    ShowTumblett(false);
    worldsContainerController->PlayUnlockAnimation(currentSelectedMachineIndex,
                                                   OwnedBy(*this, [this] { FinishUnlock(); }));
}

void WorldSelectMachineController::FinishUnlock() {
    PlayerManager& player = *PlayerManager::Instance();
    // The redeemed flag guards the reward, so unlocking the same world again pays nothing more.
    // The save comes last to take in both.
    if (!player.IsMachineUnlockedPrizeRedeemed(currentSelectedMachineId)) {
        player.SetMachineUnlockedPrizeRedeemed(currentSelectedMachineId);
        RewardManager::Instance()->RewardPlayer(Selected().rewardIdOnUnlock);
        player.SavePlayer();
    }
    // The id has not changed, so without forcing it SelectMachine would return early and leave the
    // unlock button up.
    SelectMachine(Selected().id, true);
    LockButtons(false);
    // Popups that closed during the animation did not bring her back, so this does, unless one is
    // still open.
    if (!IsAnyPopupOpen()) ShowTumblett(true);
}

void WorldSelectMachineController::OpenCollectionPopup() {
    collectionContentController->ToggleVisibility();
    collectionContentController->Init(currentSelectedMachineId);
}

void WorldSelectMachineController::OpenPuzzleGalleryPopup() {
    const auto gallery = FindPopup<PopupPuzzleGalleryController>();
    if (!gallery) return;
    gallery->Init(currentSelectedMachineId, PopupPuzzleGalleryController::kKeepPage);
    gallery->ShowPopup();
}

void WorldSelectMachineController::ShowTumblett(bool show) {
    // Once she is walking into the machine, popups no longer move her.
    if (worldTumblettController && !worldTumblettController->isAnimating) worldTumblettController->ShowTumblett(show);
}
