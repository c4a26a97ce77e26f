/*
 * Keeps scheduled notifications in a list and records them instead of showing them. Entries stay
 * until CancelAll, even when their delay has passed. A permission request stays pending until the
 * next Poll, which takes over the prepared answer.
 */
#pragma once

#include <vector>

#include <fmt/core.h>

#include "platform/call_recorder.h"
#include "platform/notifications.h"

namespace platform {

// Keeps what a phone would show.
class StandInNotifications : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override {
        Calls().Record("notifications channel " + channel.id);
    }
    void Schedule(const LocalNotification& notification) override {
        // Nothing is replaced: scheduling the same notification twice gives two entries.
        pending.push_back(notification);
        // The delay is rounded to whole seconds in the record, 90.4 to "90 s", while the list
        // keeps the exact value.
        Calls().Record(CallKind::Notification,
                       fmt::format("{} in {:.0f} s: {} | {}", notification.channelId, notification.delaySeconds,
                                   notification.title, notification.message));
    }
    void CancelAll() override {
        pending.clear();
        Calls().Record("notifications cancel all");
    }

    void RequestPermission() override {
        // Asking again goes back to Pending, even after an answer, so the next Poll takes the
        // answer anew.
        permission_ = NotificationPermission::Pending;
        Calls().Record("notifications request permission");
    }
    NotificationPermission Permission() const override { return permission_; }
    void Poll() override {
        // Only a pending request takes the answer. Changing answer later has no effect until
        // permission is requested again.
        if (permission_ == NotificationPermission::Pending) permission_ = answer;
    }

    std::vector<LocalNotification> pending;
    NotificationPermission answer = NotificationPermission::Allowed;  // What the user says when asked.

private:
    NotificationPermission permission_ = NotificationPermission::NotRequested;
};

}  // namespace platform
