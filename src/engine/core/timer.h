#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace engine {

// Calls back on the main thread after `realSeconds` of the run's real time, unless the owner is gone or the
// handle was stopped. Unlike a component's routines, it goes on while the owner's node is inactive.
RoutineHandle StartTimer(const Object& owner, double realSeconds, std::function<void()> callback);

}  // namespace engine
