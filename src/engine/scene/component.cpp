/*
 * Passes a component's requests on to the Lifecycle and the routines; SetEnabled only stores the
 * wish, and Lifecycle::Refresh decides whether a callback is due.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The callback is taken by value so that it lives in the coroutine's frame; a reference would
// dangle once the wait is over.
Routine CallAfter(double seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RunLocal<Lifecycle>().Refresh(*this);
}

void Component::Destroy() {
    RunLocal<Lifecycle>().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !node_->IsActiveInHierarchy()) {
        log::Warning("A routine was not started on the {} {}", destroyed_ ? "destroyed" : "inactive", Describe());
        return {};
    }
    hasRoutines_ = true;
    return engine::StartRoutine(*this, std::move(routine));
}

RoutineHandle Component::After(double seconds, std::function<void()> callback) {
    return StartRoutine(CallAfter(seconds, std::move(callback)));
}

void Component::StopAllRoutines() {
    // Cleared before the call, and a component without routines skips it.
    if (std::exchange(hasRoutines_, false)) StopRoutines(*this);
}

std::string Component::Describe() const {
    return Object::Describe() + (node_ ? " of " + node_->Path() : "");
}

}  // namespace engine
