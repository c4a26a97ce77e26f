#pragma once

#include <string>

#include "engine/prelude.h"

// Reminds a player who is rich in gems of the gacha. After a tap it keeps quiet for three days.
class BuyHatNotification : public Component {
public:
    struct Conditions {
        int gems = 0;  // 0 never shows the reminder.
    };

    void OnNotificationTap();

    void OnStart() override { StartRoutine(Begin()); }

    Conditions conditions;
    std::string notificationClicked;  // The preference that holds the day of the last tap; empty for no quiet days.
    Ref<Node> notificationBTN;

private:
    Routine Begin();
    void Refresh();
    bool IsKeepingQuiet() const;
};
