/*
 * Fills a row of the debug popup and ties its button to an action, whose result the popup then
 * shows.
 */
#include "framework/cheats/debug_popup/debug_item.h"

#include "ui/debug/popup_debug_controller.h"
#include "ui/popups/popup_manager.h"

void DebugItem::Init(const DebugObject& debugObject) {
    pdbc = PopupManager::Find<PopupDebugController>("PopupDebug");
    if (!pdbc) return engine::log::Warning("There is no debug popup for {}", debugObject.title);
    title->SetText(debugObject.title);
    description->SetText(debugObject.description);
    // Without this, a row filled again would also run its earlier action.
    button->onClick.Unsubscribe(*this);
    // The action is copied, so the DebugObject may go away after this call.
    button->onClick.Subscribe(*this, [this, action = debugObject.funct] { Run(action); });
}

void DebugItem::Run(const std::function<void()>& action) {
    try {
        action();
        pdbc->ShowSuccess();
    } catch (const std::exception&) {
        pdbc->ShowError();
    }
}
