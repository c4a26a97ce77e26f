// The QA button, and the popup that it opens.

#include "framework/cheats/cheats_manager.h"
#include "framework/navigation/popup_navigation_controller.h"
#include "framework/orvel.h"
#include "framework/popups/modal_popups.h"
#include "platform/device_facts.h"
#include "platform/preferences.h"

namespace OrvelFramework::Cheats {

void CheatsManager::UseMenu(Node& place) {
    HideButtonMenu();
    MenuToShow = place;
    RestorePinnedButton();
}

// The pin names its device, so that preferences copied to another one do not bring the button along.
void CheatsManager::RestorePinnedButton() {
    const platform::Preferences& prefs = platform::Prefs();
    if (prefs.HasKey(kPinKey) && prefs.GetString(kPinKey) == platform::Facts().uniqueId) ShowButtonInMenu();
}

void CheatsManager::ShowButtonInMenu() {
    if (menu || !MenuToShow || !templateToShow) return;
    menu = templateToShow.Instantiate(*MenuToShow);
    menu->Child(0).Get<Button>()->onClick.Subscribe(*this, &CheatsManager::OpenCheatsMenu);
}

void CheatsManager::HideButtonMenu() {
    if (menu) menu->Destroy();
    menu = nullptr;
}

void CheatsManager::OpenCheatsMenu() {
    const auto popups = Brasswick::OrvelFramework::Orvel::Instance()->PopUp();
    const auto popup = popups->GetPopup<Brasswick::CentrilizedManager::ModalWithClosePopup>(kPopupName);
    if (!popup) return;
    popup->SetOnAccept(popups->Popper());
    popup->SetonClose(popups->Popper());
    popups->PushNavigationItem(*popup);
}

}  // namespace OrvelFramework::Cheats
