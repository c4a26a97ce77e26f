/*
 * Once initialization is ready, opens the comic and hides the listed nodes for a player whose
 * tutorial is unfinished. The end of the tutorial shows the nodes again and resets the machine.
 */
#include "progression/tutorial/tutorial_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "progression/reset/reset_machine_timer_controller.h"
#include "ui/popups/popup_base_controller.h"
#include "ui/popups/popup_manager.h"

void TutorialController::OnStart() {
    InitializationManager::WhenReady(*this, [this] { Begin(); });
}

void TutorialController::Begin() {
    PlayerManager& player = *PlayerManager::Instance();
    // Subscribed ahead of the early return, so a signal that comes later reaches TutorialDone in
    // either case.
    player.OnTutorialDone.Subscribe(*this, &TutorialController::TutorialDone);
    if (player.IsTutorialDone()) return;

    if (const auto comic = PopupManager::Find("PopupTutorial")) comic->ToggleVisibility();
    ToggleVisibilityOfTutorialObjects(false);
}

void TutorialController::ToggleVisibilityOfTutorialObjects(bool toggle) {
    for (const Ref<Node> thing : HiddenThings) thing->SetActive(toggle);
}

void TutorialController::TutorialDone() {
    ToggleVisibilityOfTutorialObjects(true);
    rmtc->ResetMachine();
}
