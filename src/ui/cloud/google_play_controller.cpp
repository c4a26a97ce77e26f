/*
 * Signs the player in or out and deals with the online save. A sign-in loads that save and, if it
 * can be decrypted, opens a popup to choose between it and the local one. A sign-out deletes the
 * player's data and quits the game.
 */
#include "ui/cloud/google_play_controller.h"

#include "engine/runtime.h"
#include "foundation/boot/initialization_manager.h"
#include "foundation/cloud/cloud_login_manager.h"
#include "foundation/cloud/cloud_saved_game_manager.h"
#include "foundation/player/player_manager.h"
#include "platform/preferences.h"
#include "ui/cloud/popup_online_saved_data.h"
#include "ui/popups/popup_base_controller.h"
#include "ui/popups/popup_manager.h"

void GooglePlayController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        if (buttons) buttons->SetActive(CloudSavedGameManager::Instance()->isAvailable);
        CloudLoginManager::Instance()->OnIsUserSignedIn.Subscribe(*this, &GooglePlayController::ChangeOnSignInStatus);
    });
}

void GooglePlayController::SignIn() {
    CloudLoginManager::Instance()->SignIn(
        OwnedBy(*this, [this] { CheckForProgress(CloudSavedGameManager::Instance()->Load()); }));
}

void GooglePlayController::SignOut() {
    CloudLoginManager::Instance()->SignOut([] {
        constexpr int kSignedOutByPlayer = 2;
        PlayerManager::Instance()->DeletePlayerData();
        platform::Prefs().SetInt("GooglePlayStatus", kSignedOutByPlayer);
        // Quitting comes last, after the deletion and the stored status.
        engine::TheApplication().Quit();
    });
}

void GooglePlayController::CheckForProgress(const std::string& onlineSaveText) {
    // No online save means nothing to choose, so the flag is set at once; otherwise it stays false
    // until ContinueWihtCheckForProgress sets it.
    continueFlag = onlineSaveText.empty();
    if (continueFlag) return;
    // Not PlayerManager::DecryptString, which would overwrite the local backup, or offer it as the online save.
    const std::optional<PlayerData> online = SaveFile::Decrypt(onlineSaveText);
    const auto popup = PopupManager::Find<PopupOnlineSavedData>("PopupConflictingDataOnSave");
    if (!online || !popup) return;
    // The popup gets its data before it is shown.
    popup->Init(*this, *online);
    popup->ShowPopup();
}
