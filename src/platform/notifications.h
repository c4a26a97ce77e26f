#pragma once

#include <string>

#include "engine/core/color.h"
#include "platform/device.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool highImportance = false;
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string message;
    double delaySeconds = 0;
    std::string largeIcon;
    std::string smallIcon;
    engine::Color tint;
};

enum class NotificationPermission { NotRequested, Pending, Allowed, Denied, DeniedForGood, Blocked };

// Messages that the phone shows while the game is closed.
class NotificationService : public Service {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;

    virtual void RequestPermission() = 0;
    virtual NotificationPermission Permission() const = 0;
};

inline NotificationService& Notifications() {
    return Get<NotificationService>();
}

}  // namespace platform
