#pragma once

#include "engine/prelude.h"
#include "ui/popups/popup_base_controller.h"

// The debug popup: markers for the result of a debug row. Its own actions are switched off in this game.
class PopupDebugController : public PopupBaseController {
public:
    Ref<Node> Success;
    Ref<Node> Error;

    void ShowSuccess() { Success->SetActive(true); }
    void ShowError() { Error->SetActive(true); }

    void GiveAllToys() {}
    void GiveSomeToys() {}
    void GiveCurrencies() {}
    void GiveTickets() {}
    void ResetPlayer() {}
    void GiveInGameCurrencies() {}

    void OnStart() override {
        if (IsVisible()) HidePopup();
    }
};
