/*
 * Hides the chosen node if the tutorial is unfinished at start, and shows it again on
 * OnTutorialDone; with the tutorial already done it leaves the node alone.
 */
#include "progression/tutorial/hide_until_tutorial_done.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"

void HideUntilTutorialDone::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        PlayerManager& player = *PlayerManager::Instance();
        if (!hidden || player.IsTutorialDone()) return;
        hidden->SetActive(false);
        player.OnTutorialDone.Subscribe(*this, &HideUntilTutorialDone::Reveal);
    });
}

void HideUntilTutorialDone::Reveal() {
    if (hidden) hidden->SetActive(true);
}
