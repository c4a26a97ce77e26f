/*
 * Makes closing the tutorial popup begin the game. The toggle is overridden to go through
 * HidePopup, because the base toggle would hide the popup without reaching BeginTheGame.
 */
#include "ui/shell/popup_tutorial_controller.h"

#include "foundation/player/player_manager.h"
#include "services/localization/localization_manager.h"
#include "ui/util/util.h"

namespace {

constexpr int kLastStepThatClosingEnds = 2;
constexpr float kFarewellSeconds = 10;
constexpr float kHintSeconds = 6;

}  // namespace

void PopupTutorialController::ToggleVisibility() {
    if (IsVisible()) {
        HidePopup();
    } else {
        ShowPopup();
    }
}

void PopupTutorialController::HidePopup() {
    // Without this, hiding a closed popup would advance the tutorial and speak again.
    if (!IsVisible()) return;
    PopupBaseController::HidePopup();
    BeginTheGame();
}

void PopupTutorialController::BeginTheGame() {
    PlayerManager& player = *PlayerManager::Instance();
    // Steps 0 to 2 finish the tutorial here; a negative step, or 3 and above, goes straight to the
    // egg hint.
    if (const int step = player.GetTutorialStep(); step >= 0 && step <= kLastStepThatClosingEnds) {
        player.AdvanceTutorialStep();
        player.TutorialDone();
        Util::TumblettSpeak(Localize("tutorial_tumblett_catch_em_all"), kFarewellSeconds);
    }
    Util::TumblettSpeak(Localize("tutorial_tumblett_look_an_egg"), kHintSeconds);
}
