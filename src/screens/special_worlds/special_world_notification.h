#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/prelude.h"

struct specialDateTime {
    int day = 1;
    int month = 1;
    int year = 1;
    bool isEveryYear = false;  // The current year stands in for `year`.
};

// A button that leads to a locked world between two dates, until it has been tapped that day. It sits on another node
// than the button, which it hides.
class SpecialWorldNotification : public Component {
public:
    void OnNotificationTap();
    // Strictly between the midnights that begin the two dates. A yearly window may cross New Year.
    static bool IsWithin(specialDateTime start, specialDateTime end, engine::DateTime now);

    specialDateTime startTime;
    specialDateTime endTime;
    std::string notificationClicked;  // The preference that holds the day of the month of the last tap.
    std::string machineID;
    Ref<Node> notificationBTN;

    void OnStart() override { StartRoutine(ShowIfDue()); }

private:
    Routine ShowIfDue();
};
