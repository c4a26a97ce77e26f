/*
 * Fills the popup from a notification and, in the two waiting modes that hide the accept button,
 * starts a timer that ends in either the button's return or a call to the notification's handler.
 */
#include "framework/popups/notification_popup.h"

namespace Brasswick::CentrilizedManager {

void NotificationPopup::Configure(const NotificationData& data) {
    if (message) message->SetText(data.localizedText);
    iconRenderer->sprite = data.icon;
    iconRenderer->GetNode().SetActive(bool(data.icon));
    callerCommand_ = data.command;

    // Otherwise the timer of an earlier notification could act on this one.
    wait_.Stop();
    const bool closesItself = data.openMode == StoryAlertOpenMode::waitToAutoClose;
    if (!closesItself && data.openMode != StoryAlertOpenMode::waitToCloseByUserInput) return;
    acceptButton->GetNode().SetActive(false);
    wait_ = After(data.waitTime, [this, closesItself] {
        if (!closesItself) {
            acceptButton->GetNode().SetActive(true);
        } else if (callerCommand_) {
            callerCommand_->OnPopupFinish();
        }
    });
}

}  // namespace Brasswick::CentrilizedManager
