#include "engine/core/timer.h"

#include "engine/core/frame_time.h"
#include "engine/core/guard.h"
#include "engine/core/run_local.h"

namespace engine {
namespace {

Routine CallLater(Ref<const Object> owner, double realSeconds, std::function<void()> callback) {
    const double due = Time().realNow + realSeconds;
    co_await NextFrame();
    co_await Until([&] { return !owner || Time().realNow >= due - 1e-5; });
    if (owner) Guarded(owner, callback);
}

// Timers have an owner of their own, so that stopping an object's routines leaves its timers alone.
struct Timers : Object {};

}  // namespace

RoutineHandle StartTimer(const Object& owner, double realSeconds, std::function<void()> callback) {
    return StartRoutine(RunLocal<Timers>(), CallLater(owner, realSeconds, std::move(callback)));
}

}  // namespace engine
