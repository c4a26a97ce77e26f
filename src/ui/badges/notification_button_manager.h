#pragma once

#include <map>
#include <vector>

#include "engine/prelude.h"
#include "foundation/singleton.h"
#include "ui/badges/notify_buttons.h"

// One flag a badge. The flags last for the run only.
class NotificationButtonManager : public Singleton<NotificationButtonManager> {
public:
    Event<NotifyButtons> OnNotifyButton;
    Event<NotifyButtons, bool> OnSpecialNotifyButton;
    Event<> OnRemoveNotify;  // Several buttons may show one flag, and a tap on any of them clears it.

    // With `notifySpecial`, ANY_NOTIFICATION (the menu's badge) is raised too.
    void Notify(NotifyButtons button, bool notifySpecial);
    bool HasBeenNotified(NotifyButtons button) const;
    std::vector<NotifyButtons> Raised() const;
    void RemoveNotify(NotifyButtons button);
    // Clears ANY_NOTIFICATION unless another flag is set.
    void SpecialRemoveNotify();
    void DailyTaskCompleted() { Notify(NotifyButtons::CHECKLIST, true); }

    void OnStart() override;

private:
    std::map<NotifyButtons, bool> NotifiedButtons;
};
