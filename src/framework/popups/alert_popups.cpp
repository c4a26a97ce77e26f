/*
 * Connects the popups' buttons to their handlers on start; without an accept button an alert just
 * warns, while a confirmation still connects its cancel button.
 */
#include "framework/popups/alert_popups.h"

namespace Brasswick::CentrilizedManager {

void AlertPopup::OnStart() {
    if (!acceptButton) return engine::log::Warning("No Accept button attached to {}", Describe());
    acceptButton->onClick.Subscribe(*this, &AlertPopup::OnAcceptButton);
}

void ConfirmationPopup::OnStart() {
    AlertPopup::OnStart();
    if (cancelButton) cancelButton->onClick.Subscribe(*this, &ConfirmationPopup::OnCancelButton);
}

}  // namespace Brasswick::CentrilizedManager
