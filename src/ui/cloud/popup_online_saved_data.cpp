/*
 * Settles which save to keep after a sign-in. Init stores the opener and the online data, so it
 * must run before a button is pressed; either button acts on them and then hides the popup.
 */
#include "ui/cloud/popup_online_saved_data.h"

#include "engine/runtime.h"
#include "foundation/player/player_manager.h"
#include "gameplay/claw_requests.h"
#include "services/localization/localization_manager.h"
#include "ui/cloud/google_play_controller.h"
#include "ui/popups/popup_manager.h"

void PopupOnlineSavedData::Init(GooglePlayController& opener, PlayerData online) {
    gpc = opener;
    pd = std::move(online);
    text->SetText(Localize("splash_popupConflictingData_popup_text", pd.collectedToys.size(),
                           PlayerManager::Instance()->GetCollectedToysCount()));
}

void PopupOnlineSavedData::LocalButton() {
    if (gpc) gpc->ContinueWihtCheckForProgress();
    HidePopup();
}

void PopupOnlineSavedData::OnlineButton() {
    // The callback captures nothing, so it does not depend on this popup, which is hidden right
    // after the call.
    PlayerManager::Instance()->SetPlayer(pd, [] {
        if (const auto confirmation = PopupManager::Find("PopupConflictingDataOnSaveConfirm"))
            confirmation->ShowPopup();
    });
    HidePopup();
}

void PopupOnlineSavedData::ResetMiniGame() {
    claw_requests::ResetMinigames();
}

void PopupConflictingDataOnSaveConfirmController::Quit() {
    PlayerManager::Instance()->DeletePlayerData();
    engine::TheApplication().Quit();
}
