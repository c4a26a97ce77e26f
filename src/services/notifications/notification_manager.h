#pragma once

#include "engine/core/routine.h"

class NotificationManager {
public:
    // After two seconds, asks the phone whether the game may post notifications. Start it on a component that lasts.
    static engine::Routine RequestPermissionToSendNotifications();
};
