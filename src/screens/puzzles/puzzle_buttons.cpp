/*
 * Two ways into the puzzle gallery: one gated on how many toys the player has collected, one
 * without that gate. The gated button reads its threshold once initialization is ready, then
 * checks itself again at each toy-unlock event until it is disabled.
 */
#include "screens/puzzles/puzzle_buttons.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/data/rows/config.h"
#include "foundation/player/player_manager.h"
#include "screens/puzzles/popup_puzzle_gallery_controller.h"
#include "ui/badges/notify_controller.h"

void PuzzleButtonController::OnEnable() {
    InitializationManager::WhenReady(*this, [this] {
        amountOfToys = Config::GetInt("puzzles_unlock_amount_of_toys");
        PlayerManager::Instance()->OnNewToyUnlockedInMachine.Subscribe(*this,
                                                                       &PuzzleButtonController::CheckPuzzleButtonState);
        CheckPuzzleButtonState();
    });
}

void PuzzleButtonController::OnDisable() {
    // Disabling can come when there is no player manager, so the pointer is checked before
    // unsubscribing.
    if (const auto player = PlayerManager::Instance()) player->OnNewToyUnlockedInMachine.Unsubscribe(*this);
}

bool PuzzleButtonController::HasEnoughToys() const {
    // Until the config is read the threshold is the largest int, so an ordinary count falls short
    // and OpenPopup does nothing.
    return PlayerManager::Instance()->GetCollectedToysCount() >= amountOfToys;
}

void PuzzleButtonController::CheckPuzzleButtonState() {
    const bool open = HasEnoughToys();
    enabled->SetActive(open);
    disabled->SetActive(!open);
    button->SetInteractable(open);
}

void PuzzleButtonController::OpenPopup() {
    if (!HasEnoughToys()) return;
    PopupPuzzleGalleryController::ShowCurrentPuzzle();
    notifyController->OnClick();
}

void PuzzleIndicatorButtonController::GoToPuzzleGallery() {
    nc->OnClick();
    PopupPuzzleGalleryController::ShowCurrentPuzzle();
}
