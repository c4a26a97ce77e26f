/*
 * Turns the player's current state into local notifications. ScheduleReminders runs one step per
 * kind of reminder; the steps work out delays in seconds from now, pick rows of text from the
 * loaded parameters and pass both to Schedule, which localizes the text. Rows are handled as
 * pointers into that data, so none may be kept beyond the call.
 */
#include "services/notifications/reminders.h"

#include "engine/render/break_spaces.h"
#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "platform/clock.h"
#include "progression/machines/machine_manager.h"
#include "services/localization/localization_manager.h"
#include "services/notifications/local_notification_manager.h"

namespace {

using Type = LocalNotificationManager::NotificationsType;
using Rows = std::vector<const Notification*>;

constexpr double kMinute = 60, kHour = 60 * kMinute;

Rows RowsOf(Type type) {
    Rows rows;
    for (const Notification& row : DAO::Data().Parameters.Notification) {
        if (row.type == LocalNotificationManager::NameOf(type)) rows.push_back(&row);
    }
    return rows;
}

// Null when the type has no rows, which Schedule skips. The draw relies on Range leaving out its
// upper bound: with three rows the index must be 0, 1 or 2.
const Notification* AnyRow(Type type) {
    const Rows rows = RowsOf(type);
    return rows.empty() ? nullptr : rows[engine::random::Cosmetic().Range(0, static_cast<int>(rows.size()))];
}

const Notification* RowWithTime(Type type, int time) {
    const Rows rows = RowsOf(type);
    const auto found = std::ranges::find(rows, time, &Notification::time);
    return found == rows.end() ? nullptr : *found;
}

// Negative once the moment has passed on the device's clock.
double SecondsUntil(engine::DateTime moment) {
    return (moment - platform::Clock().DeviceNow()).TotalSeconds();
}

// A phone would show the spaces that the game's own texts get only to say where a line may wrap.
std::string AsWritten(const std::string& key) {
    return engine::WithoutBreakSpaces(Localize(key));
}

void Schedule(Type type, const Notification* row, double seconds) {
    if (row)
        LocalNotificationManager::CreateLocalNotification(type, AsWritten(row->title), AsWritten(row->message),
                                                          seconds);
}

// Each egg still hatching gets three reminders: when it is due, 12 hours later and 24 hours later.
// Eggs due in 1 and 5 hours give 1, 13, 25 and then 5, 17, 29 hours. The text drawn for an egg's
// last reminder also serves the next egg's first.
void RemindOfEggs(const PlayerManager& player) {
    std::vector<double> waits;
    for (const auto& slot : player.GetAllSlots()) {
        if (slot && SecondsUntil(slot->time) > 0) waits.push_back(SecondsUntil(slot->time));
    }
    std::ranges::sort(waits);

    const Notification* text = AnyRow(Type::EGG_TIMER);
    for (const double wait : waits) {
        Schedule(Type::EGG_TIMER, text, wait);
        for (const double later : {12 * kHour, 24 * kHour}) {
            text = AnyRow(Type::EGG_TIMER);
            Schedule(Type::EGG_TIMER, text, wait + later);
        }
    }
}

// The front of the list is taken as the latest reset, so the first reminder comes when no machine
// is left waiting. Here a row's time only selects the text, 0 for the refill itself and 1 for the
// follow-up: a wait of 2 hours gives reminders after 2 and 14 hours.
void RemindOfRefill(const PlayerManager& player) {
    const std::vector<engine::DateTime> latestFirst = player.CalculateAllMachineResets();
    const double wait = latestFirst.empty() ? 0 : SecondsUntil(latestFirst.front());
    if (wait <= 0) return;
    Schedule(Type::MACHINE_RESET, RowWithTime(Type::MACHINE_RESET, 0), wait);
    Schedule(Type::MACHINE_RESET, RowWithTime(Type::MACHINE_RESET, 1), wait + 12 * kHour);
}

void RemindOfDailyTasks(PlayerManager& player) {
    const Rows rows = RowsOf(Type::DAILY_TASK);
    if (!rows.empty()) Schedule(Type::DAILY_TASK, rows.front(), SecondsUntil(player.GetTimeToResetDailyTask()));
}

void RemindOfFreeSlots(const PlayerManager& player) {
    auto unlocked = player.GetAllSlots();
    // Cuts the list to the unlocked slots. The minimum keeps resize from growing it: with 4 slots
    // and an amount of 6, two empty entries would be added and taken for free slots.
    unlocked.resize(std::min<std::size_t>(unlocked.size(), player.GetFreeSlotsAmount()));
    // With no unlocked slot this is true as well, so nothing is scheduled.
    const bool allTaken = std::ranges::all_of(unlocked, [](const auto& slot) { return slot.has_value(); });
    if (allTaken || !MachineManager::Instance()->IsThereAnyEggOnMachines()) return;
    for (const double wait : {kMinute, 16 * kHour, 48 * kHour})
        Schedule(Type::FREE_SLOT, AnyRow(Type::FREE_SLOT), wait);
}

}  // namespace

void ScheduleReminders() {
    PlayerManager& player = *PlayerManager::Instance();
    RemindOfEggs(player);
    RemindOfRefill(player);
    // For this type the row's time is the delay itself, in seconds.
    for (const Notification* row : RowsOf(Type::RETENTION)) Schedule(Type::RETENTION, row, row->time);
    RemindOfDailyTasks(player);
    RemindOfFreeSlots(player);
}
