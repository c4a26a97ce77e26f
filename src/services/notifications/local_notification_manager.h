#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/prelude.h"
#include "foundation/singleton.h"

// Schedules the reminders when the game goes to the background, and takes them back when it returns.
class LocalNotificationManager : public Singleton<LocalNotificationManager> {
public:
    enum class NotificationsType { EGG_TIMER = 1, MACHINE_RESET, RETENTION, DAILY_TASK, FREE_SLOT, EXTRA_NOTIFICATION };

    static void RegisterChannels();
    static std::string NameOf(NotificationsType type);  // Its channel's id, and the type of its rows in the data.
    // Does nothing for a delay of 14 seconds or less.
    static void CreateLocalNotification(NotificationsType type, const std::string& title, const std::string& message,
                                        double seconds, int badgeCount = 0);

    void OnPause();
    void OnResume();
    // Kept until the next pause, which discards them.
    void ExtraNotifications(std::string title, std::string notification);
    bool IsReady() const { return ready; }

    void OnStart() override;
    void OnAppPause(bool paused) override;

    bool ready = true;  // The boot waits for this, while the manager's own start waits for the boot.

private:
    std::vector<std::pair<std::string, std::string>> extraNotifications;
};
