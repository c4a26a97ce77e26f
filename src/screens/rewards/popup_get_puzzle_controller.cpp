/*
 * Raises the badge for a new puzzle piece, shows the current puzzle's hint and the machine's name,
 * and opens the gallery at that puzzle. The machine comes from a stored preference, or is the
 * player's current one when nothing is stored.
 */
#include "screens/rewards/popup_get_puzzle_controller.h"

#include "foundation/data/rows/puzzles.h"
#include "foundation/player/player_manager.h"
#include "platform/preferences.h"
#include "progression/rewards/reward_keys.h"
#include "screens/puzzles/popup_puzzle_gallery_controller.h"
#include "services/audio/audio_manager.h"
#include "services/localization/localization_manager.h"
#include "ui/badges/notification_button_manager.h"
#include "ui/popups/find_popup.h"

namespace {

std::string MachineOfLastPiece() {
    return platform::Prefs().GetString(reward_keys::kLastPuzzleMachine, PlayerManager::Instance()->GetCurrentMachine());
}

}  // namespace

void PopupGetPuzzleController::Init(int /*quantity*/) {
    NotificationButtonManager::Instance()->Notify(NotifyButtons::NEW_PUZZLE_PIECE, true);
    const PuzzleConfig* puzzle = PuzzleConfig::GetPuzzleById(PlayerManager::Instance()->GetCurrentPuzzleId());
    hintDescription->SetText(puzzle ? Localize(puzzle->hintDescription) : "");
    PlaySound("EggHatching");
    ShowPopup();
}

void PopupGetPuzzleController::ShowPopup() {
    PopupBaseController::ShowPopup();
    // Set at each showing rather than in Init, because the stored machine can change in between.
    worldTitle->SetText(Localize(MachineOfLastPiece() + "_name"));
}

void PopupGetPuzzleController::GoToPuzzleGallery() {
    if (const auto gallery = FindPopup<PopupPuzzleGalleryController>()) {
        const std::string machineId = MachineOfLastPiece();
        const std::string puzzleId = PlayerManager::Instance()->GetCurrentPuzzleId();
        // The gallery is given the index plus one: index 2 goes in as 3.
        gallery->Init(machineId, PuzzleConfig::GetPuzzleIndexInMachine(machineId, puzzleId) + 1);
        gallery->ShowPopup();
        // Removed only after a gallery has used it; if none is found, the stored machine stays.
        platform::Prefs().DeleteKey(reward_keys::kLastPuzzleMachine);
    }
    HidePopup();
}
