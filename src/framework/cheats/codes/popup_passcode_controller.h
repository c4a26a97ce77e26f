#pragma once

#include "framework/cheats/codes/password_controller.h"
#include "ui/popups/popup_base_controller.h"

// The popup around the code field: Tumblett's reaction to each answer, and what it means in the player's language.
class PopupPasscodeController : public PopupBaseController {
public:
    void ShowPopup() override;
    void ToggleVisibility() override;
    void OnCreate() override;

    Ref<PasswordController> codeField;
    Ref<Label> message;
    Ref<Image> heroine;
    Ref<Node> spinner;
    Ref<Node> celebration;

private:
    void Invite();
    void Wait();
    void React(PasswordController::Outcome outcome);
    void Say(const char* textKey, const char* pose);
};
