#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

struct Machine;

// Raises the badge for each time-limited world that is open, once for each load of its scene.
class TimeLimitedWorldListener : public Component {
public:
    static Event<std::string /*machineId*/>& OnNewTimeLimitedMachineAvailable();

    void NotifyTimeLimitedMachineIfActive(const Machine& machine);

    void OnStart() override { StartRoutine(Announce()); }

private:
    Routine Announce();

    std::vector<std::string> alreadyNotifiedMachines;
};
