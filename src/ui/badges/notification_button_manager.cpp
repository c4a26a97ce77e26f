/*
 * Keeps a flag for each badge and raises events as flags go up or down. ANY_NOTIFICATION sums up
 * the others: it goes up on request, and goes down with the last of them.
 */
#include "ui/badges/notification_button_manager.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "ui/badges/notify_indicator_manager.h"

using enum NotifyButtons;

void NotificationButtonManager::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        PlayerManager::Instance()->OnCompletedDailyTask.Subscribe(*this,
                                                                  &NotificationButtonManager::DailyTaskCompleted);
    });
}

void NotificationButtonManager::Notify(NotifyButtons button, bool notifySpecial) {
    // Both flags are stored before either event, so a listener that asks HasBeenNotified sees the
    // new state.
    NotifiedButtons[button] = true;
    if (notifySpecial) NotifiedButtons[ANY_NOTIFICATION] = true;
    OnNotifyButton.Raise(button);
    if (notifySpecial) OnNotifyButton.Raise(ANY_NOTIFICATION);
}

bool NotificationButtonManager::HasBeenNotified(NotifyButtons button) const {
    const auto found = NotifiedButtons.find(button);
    return found != NotifiedButtons.end() && found->second;
}

std::vector<NotifyButtons> NotificationButtonManager::Raised() const {
    std::vector<NotifyButtons> buttons;
    for (const auto& [button, raised] : NotifiedButtons) {
        if (raised) buttons.push_back(button);
    }
    return buttons;
}

void NotificationButtonManager::RemoveNotify(NotifyButtons button) {
    if (button == ANY_NOTIFICATION) SpecialRemoveNotify();
    // A cleared badge keeps its entry as false, so removing it twice raises the events twice; a
    // badge that never had an entry stops here.
    if (!NotifiedButtons.contains(button)) return;
    NotifiedButtons[button] = false;
    NotifyIndicatorManager::Instance()->Remove(NameOf(button));
    // Must follow the clearing above, or this flag would itself hold ANY_NOTIFICATION up.
    SpecialRemoveNotify();
    OnRemoveNotify.Raise();
}

void NotificationButtonManager::SpecialRemoveNotify() {
    // With HATS and STORE raised, removing HATS still finds STORE and returns; removing STORE then
    // finds none and lowers ANY_NOTIFICATION.
    for (const auto& [button, raised] : NotifiedButtons) {
        if (raised && button != ANY_NOTIFICATION) return;
    }
    NotifiedButtons[ANY_NOTIFICATION] = false;
    OnSpecialNotifyButton.Raise(ANY_NOTIFICATION, false);
}
