/*
 * Keeps notifications pending only while the player is away. A permitted pause schedules the
 * reminders, and a permitted return cancels them all, as does the moment when the game becomes
 * ready after a start. One table of channels serves both registration and scheduling, so the ids
 * used in the two agree.
 */
#include "services/notifications/local_notification_manager.h"

#include <array>

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_switches.h"
#include "platform/notifications.h"
#include "services/ads/ad_manager.h"
#include "services/notifications/reminders.h"
#include "services/privacy/ccpa.h"

namespace {

using NotificationsType = LocalNotificationManager::NotificationsType;
using enum LocalNotificationManager::NotificationsType;

struct Channel {
    NotificationsType type;
    const char* id;
    const char* name;
    const char* description;
};

// In the order of registration.
constexpr std::array<Channel, 6> kChannels{{
    {EGG_TIMER, "EGG_TIMER", "Egg timers", "When an egg is ready to hatch"},
    {EXTRA_NOTIFICATION, "EXTRA_NOTIFICATION", "Extra notifications", "Additional information"},
    {DAILY_TASK, "DAILY_TASK", "Daily tasks", "Daily tasks"},
    {FREE_SLOT, "FREE_SLOT", "Free slots", "Empty slots to place eggs"},
    {MACHINE_RESET, "MACHINE_RESET", "Machine resets", "The machine is ready to reset"},
    {RETENTION, "RETENTION", "Retention", "Additional information"},
}};

// The limit itself is excluded: a delay of exactly 14 seconds is dropped, as are zero and negative
// ones, while 14.5 is scheduled.
constexpr double kTooSoonSeconds = 14;
constexpr Color kTint = Color::Hex(0xec88f0);

bool MayNotify() {
    // Readiness is tested first, so the other conditions are not asked before initialization is
    // done. While an advertisement is showing, a pause or return neither schedules nor cancels
    // anything.
    return InitializationManager::Instance()->ready && player_switches::IsOn(player_switches::kNotifications) &&
           !AdManager::Instance()->isShowingAd && CCPA::CanReceiveNotifications();
}

}  // namespace

void LocalNotificationManager::RegisterChannels() {
    for (const Channel& channel : kChannels)
        platform::Notifications().RegisterChannel({channel.id, channel.name, channel.description, true});
}

std::string LocalNotificationManager::NameOf(NotificationsType type) {
    // The search result is used without a check, so each type passed here must have its row in
    // kChannels. Add the row together with any new type.
    return std::ranges::find(kChannels, type, &Channel::type)->id;
}

void LocalNotificationManager::CreateLocalNotification(NotificationsType type, const std::string& title,
                                                       const std::string& message, double seconds, int) {
    if (seconds <= kTooSoonSeconds) return;
    platform::Notifications().Schedule({.channelId = NameOf(type),
                                        .title = title,
                                        .message = message,
                                        .delaySeconds = seconds,
                                        .largeIcon = "app_icon",
                                        .smallIcon = "star",
                                        .tint = kTint});
}

void LocalNotificationManager::OnStart() {
    // This goes straight to OnResume without asking MayNotify, so notifications left from an
    // earlier run are cancelled even if the player has switched them off.
    InitializationManager::WhenReady(*this, [this] { OnResume(); });
}

void LocalNotificationManager::OnAppPause(bool paused) {
    if (MayNotify()) paused ? OnPause() : OnResume();
}

void LocalNotificationManager::OnPause() {
    ScheduleReminders();
    // Emptied after each scheduling, so that extras gathered before one pause do not carry over to
    // the next.
    extraNotifications.clear();
}

void LocalNotificationManager::OnResume() {
    platform::Notifications().CancelAll();
}

void LocalNotificationManager::ExtraNotifications(std::string title, std::string notification) {
    // The pair is only collected here. Nothing reaches the platform at this point, and a pause
    // that MayNotify turns down leaves the list as it is.
    extraNotifications.emplace_back(std::move(title), std::move(notification));
}
