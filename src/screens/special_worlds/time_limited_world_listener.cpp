/*
 * Waits for the game and the badge indicators, then goes through the open time-limited worlds in
 * list order, raising the badge and an event for each. A world that is not yet playable holds back
 * those after it.
 */
#include "screens/special_worlds/time_limited_world_listener.h"

#include "engine/core/lists.h"
#include "foundation/boot/initialization_manager.h"
#include "progression/machines/machine_manager.h"
#include "progression/tutorial/tutorial_helper.h"
#include "ui/badges/notification_button_manager.h"
#include "ui/badges/notify_indicator_manager.h"

Event<std::string>& TimeLimitedWorldListener::OnNewTimeLimitedMachineAvailable() {
    // The type is local, so that other code cannot name it and ask RunLocal for this same event.
    struct Announcements : Event<std::string> {};
    return RunLocal<Announcements>();
}

void TimeLimitedWorldListener::NotifyTimeLimitedMachineIfActive(const Machine& machine) {
    // Asked again here because Announce may have waited so long that the world has closed since
    // the list was made.
    if (!MachineManager::Instance()->IsMachineActive(machine.id)) return;
    NotificationButtonManager::Instance()->Notify(NotifyButtons::TIME_LIMITED_WORLD, true);
    alreadyNotifiedMachines.push_back(machine.id);
    OnNewTimeLimitedMachineAvailable().Raise(machine.id);
}

Routine TimeLimitedWorldListener::Announce() {
    co_await InitializationManager::Ready();
    // The indicators' manager stays ready from the last scene; this scene's grid needs a frame to reach it.
    co_await NextFrame();
    co_await Until([] { return NotifyIndicatorManager::Instance()->IsReady(); });

    const Rows<Machine> open = MachineManager::Instance()->GetTimeLimitedMachines(true);
    for (const Machine* world : open) {
        // The notifying method is public, so a world may have been announced by another caller
        // during an earlier wait.
        if (engine::Contains(alreadyNotifiedMachines, world->id)) continue;
        co_await Until([world] {
            return TutorialHelper::IsTutorialDone() && MachineManager::Instance()->IsMachinePlayable(world->id);
        });
        NotifyTimeLimitedMachineIfActive(*world);
    }
}
