#pragma once

#include "engine/prelude.h"
#include "foundation/player/player_data.h"
#include "ui/popups/popup_base_controller.h"

class GooglePlayController;

// After a sign-in: keep the local save, or take the online one?
class PopupOnlineSavedData : public PopupBaseController {
public:
    Ref<Label> text;

    void Init(GooglePlayController& opener, PlayerData online);
    void LocalButton();
    void OnlineButton();
    void ResetMiniGame();

private:
    Ref<GooglePlayController> gpc;
    PlayerData pd;
};

// Follows the choice of the online save, which takes a restart.
class PopupConflictingDataOnSaveConfirmController : public PopupBaseController {
public:
    void Quit();
};
