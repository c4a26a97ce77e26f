/*
 * Hides the button, waits for the game to be ready, and then shows it if the present lies in the
 * window, the world is still locked and the day stored by the last tap is not today's. This is
 * decided once for each start of the component. A tap hides the button, opens the world's page and
 * stores the day.
 */
#include "screens/special_worlds/special_world_notification.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "screens/worlds/world_selector_button_controller.h"
#include "ui/util/util.h"

namespace {

// Counted from the first of the month, so that 29 February is 1 March in a common year.
engine::DateTime MidnightOf(specialDateTime date, int currentYear) {
    return engine::DateTime(date.isEveryYear ? currentYear : date.year, date.month, 1).AddDays(date.day - 1);
}

}  // namespace

bool SpecialWorldNotification::IsWithin(specialDateTime start, specialDateTime end, engine::DateTime now) {
    const bool begun = MidnightOf(start, now.Year()) < now;
    const bool notOver = now < MidnightOf(end, now.Year());
    // A yearly window from 20 December to 5 January has both dates placed in the current year. On
    // 28 December only begun holds, on 3 January only notOver, so either is enough; on 1 June
    // neither does.
    const bool crossesNewYear =
        start.isEveryYear && end.isEveryYear && std::pair(end.month, end.day) < std::pair(start.month, start.day);
    return crossesNewYear ? begun || notOver : begun && notOver;
}

Routine SpecialWorldNotification::ShowIfDue() {
    notificationBTN->SetActive(false);
    co_await Seconds(1);
    co_await InitializationManager::Ready();

    const engine::DateTime now = platform::Clock().Now();
    const bool inWindow = IsWithin(startTime, endTime, now);
    engine::log::Info("{}:{}", GetNode().Name(), inWindow ? "True" : "False");
    notificationBTN->SetActive(inWindow && !PlayerManager::Instance()->IsMachineUnlocked(machineID) &&
                               platform::Prefs().GetInt(notificationClicked) != now.Day());
}

void SpecialWorldNotification::OnNotificationTap() {
    notificationBTN->SetActive(false);
    Util::AddUniqueComponent<WorldSelectorButtonController>(GetNode())->GoToSpecificWorld(machineID);
    platform::Prefs().SetInt(notificationClicked, platform::Clock().Now().Day());
}
