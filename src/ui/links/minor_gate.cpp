/*
 * Wraps the opening of a link in a callback, which is handed to the question for a minor and run
 * at once for anyone else.
 */
#include "ui/links/minor_gate.h"

#include "framework/popups/out_of_app_popup.h"
#include "platform/links.h"
#include "services/privacy/ccpa.h"

void OpenLinkThroughMinorGate(const std::string& url) {
    // Captures the url by copy, since the answer may come after this call has returned.
    const auto open = [url] { platform::Links().Open(url); };
    if (CCPA::isMinor()) {
        Brasswick::CentrilizedManager::OutOfAppPopup::Ask(open);
    } else {
        open();
    }
}
