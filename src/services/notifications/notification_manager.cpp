/*
 * Waits two seconds, asks the platform for permission to post notifications, then looks at the
 * answer once a frame until it is no longer pending, and logs it.
 */
#include "services/notifications/notification_manager.h"

#include "engine/core/log.h"
#include "platform/notifications.h"

engine::Routine NotificationManager::RequestPermissionToSendNotifications() {
    using enum platform::NotificationPermission;
    constexpr double kDelaySeconds = 2;

    co_await engine::Seconds(kDelaySeconds);
    engine::log::Info("RequestPermissionToSendNotifications");
    platform::NotificationService& notifications = platform::Notifications();
    // The answer is not returned here but read from Permission(), hence the wait below.
    notifications.RequestPermission();
    while (notifications.Permission() == Pending) co_await engine::NextFrame();
    if (notifications.Permission() == Allowed) engine::log::Info("Permission granted");
    if (notifications.Permission() == Denied) engine::log::Info("Permission denied");
}
