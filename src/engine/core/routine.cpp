/*
 * Runs coroutines that wait across frames. StartRoutine steps a routine to its first wait, where
 * Wait::await_suspend notes in the shared RoutineState which coroutine to go on with and what it
 * waits for. ResumeRoutines then steps the living routines whose wait is due in the given phase.
 * Ended states stay in the list until the end-of-frame phase removes them, so a routine may start
 * or stop others while the list is being walked.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/core/frame_time.h"
#include "engine/core/guard.h"
#include "engine/core/run_local.h"

namespace engine {

struct RoutineState {
    Ref<const Object> owner;
    Routine routine;
    // The coroutine to resume: the routine itself or, while it awaits another, the deepest one
    // that is waiting.
    std::coroutine_handle<> innermost;
    Wait* wait = nullptr;  // Lives in the suspended coroutine.
    std::int64_t waitingSinceFrame = 0;
    bool executing = false;
    bool ended = false;

    bool IsAlive() const { return !ended && owner; }

    // A routine that stops itself runs on to its next wait, and is freed there.
    void End() {
        ended = true;
        // A frame must not be destroyed while its code runs, so here only the mark is set; Step or
        // IsDue calls End again once control is back.
        if (!executing) routine = {};
    }
};

class RoutineScheduler;

namespace {
// The run's scheduler, while there is one: an object that dies after it, or outside a run, owns no routines.
constinit RoutineScheduler* theScheduler = nullptr;
}  // namespace

class RoutineScheduler {
public:
    RoutineScheduler() { theScheduler = this; }
    ~RoutineScheduler() { theScheduler = nullptr; }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(const Object& owner, Routine routine) {
        if (!routine.coroutine_) return {};
        const auto state = std::make_shared<RoutineState>();
        owners.insert(&owner);
        state->owner = owner;
        state->innermost = routine.coroutine_;
        // A plain pointer is enough, as the state owns the routine and so outlives its frame.
        routine.coroutine_.promise().state = state.get();
        state->routine = std::move(routine);
        states.push_back(state);
        Step(*state);
        return RoutineHandle(state);
    }

    void Resume(RoutinePhase phase) {
        const FrameTime& time = Time();
        // The count is taken once, so a routine started during the walk is not stepped a second
        // time by it. Indexing is needed because such a start may reallocate the list; the states
        // themselves stay where they are.
        for (std::size_t i = 0, count = states.size(); i < count; ++i) {
            RoutineState& state = *states[i];
            if (state.IsAlive() && IsDue(state, phase, time)) Step(state);
        }
        if (phase != RoutinePhase::EndOfFrame) return;
        EndWhere([](const RoutineState& state) { return !state.owner; });
        std::erase_if(states, [](const auto& state) { return state->ended; });
        // Entries go only when no routine is left, since an owner in the set may still have others
        // running.
        if (states.empty()) owners.clear();
    }

    template <class Predicate>
    void EndWhere(Predicate matches) {
        // Goes by index and rereads the size, because destroying a frame runs destructors, which
        // may start routines.
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (!states[i]->ended && matches(*states[i])) states[i]->End();
        }
    }

    std::vector<std::shared_ptr<RoutineState>> states;
    // Every object that a routine was started for, so that the death of one that never had any costs nothing.
    std::unordered_set<const Object*> owners;

private:
    static bool IsDue(RoutineState& state, RoutinePhase phase, const FrameTime& time) {
        // Frame times add up with rounding errors; without this a wait of whole frames could take one more.
        constexpr double kTolerance = 1e-5;
        const Wait& wait = *state.wait;
        if (wait.phase != phase) return false;
        // Without this, a routine that began its wait earlier in this frame would go on in the
        // same frame. The other phases have no such rule.
        if (phase == RoutinePhase::Frame && state.waitingSinceFrame == time.frame) return false;
        if (time.now + kTolerance < wait.untilGameTime || time.realNow + kTolerance < wait.untilRealTime) return false;
        if (!wait.condition) return true;

        bool holds = false;
        // The condition lives in the coroutine's frame. If it stops its own routine, the mark
        // keeps End from freeing the condition while it is being called; the End below does it
        // afterwards.
        state.executing = true;
        try {
            holds = wait.condition();
        } catch (...) {
            ReportFailure(state.owner);
            state.ended = true;
        }
        state.executing = false;
        if (state.ended) state.End();
        return holds && !state.ended;
    }

    static void Step(RoutineState& state) {
        state.executing = true;
        state.innermost.resume();
        state.executing = false;
        if (state.routine.coroutine_.done()) {
            // An exception that leaves the routine is kept in its promise and does not come out of
            // resume; await_resume throws it here, inside Guarded.
            Guarded(state.owner, [&] { state.routine.await_resume(); });
            state.ended = true;
        }
        if (state.ended) state.End();
    }
};

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Coroutine ended) noexcept {
    const std::coroutine_handle<> caller = ended.promise().caller;
    // A routine that was awaited goes straight on in its caller. The outermost has none, and the
    // no-op handle returns control to Step.
    return caller ? caller : std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The member gets its new value before the old frame is destroyed, so code run by that
    // destruction finds the handle already replaced and cannot destroy the frame twice.
    const Coroutine old = std::exchange(coroutine_, std::exchange(other.coroutine_, {}));
    if (old) old.destroy();
    return *this;
}

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) {
    // The state is handed down at each level, so a Wait at any depth finds the one the scheduler
    // looks at.
    coroutine_.promise().state = caller.promise().state;
    coroutine_.promise().caller = caller;
    return coroutine_;
}

void Routine::await_resume() const {
    if (coroutine_ && coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
}

void Wait::await_suspend(Routine::Coroutine waiting) {
    RoutineState& state = *waiting.promise().state;
    // Set at each wait, so once an awaited routine has ended, the caller's next wait makes the
    // caller the innermost again.
    state.innermost = waiting;
    state.wait = this;
    state.waitingSinceFrame = Time().frame;
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.phase = RoutinePhase::EndOfFrame};
}

Wait NextPhysicsStep() {
    return {.phase = RoutinePhase::PhysicsStep};
}

Wait Seconds(double gameSeconds) {
    return {.untilGameTime = Time().now + gameSeconds};
}

Wait RealSeconds(double seconds) {
    return {.untilRealTime = Time().realNow + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsAlive();
}

void RoutineHandle::Stop() {
    if (const auto state = state_.lock()) state->End();
}

RoutineHandle StartRoutine(const Object& owner, Routine routine) {
    return RunLocal<RoutineScheduler>().Start(owner, std::move(routine));
}

void StopRoutines(const Object& owner) {
    RunLocal<RoutineScheduler>().EndWhere([&](const RoutineState& state) { return state.owner.Get() == &owner; });
}

void EndRoutinesOf(const Object& owner) {
    // StopRoutines compares through the Ref, so this has to run before the object's generation
    // moves on; after that Get gives null and nothing would match.
    if (theScheduler && theScheduler->owners.erase(&owner)) StopRoutines(owner);
}

void ResumeRoutines(RoutinePhase phase) {
    RunLocal<RoutineScheduler>().Resume(phase);
}

void StopEveryRoutine() {
    RunLocal<RoutineScheduler>().EndWhere([](const RoutineState&) { return true; });
}

std::size_t RoutineCount() {
    return std::ranges::count_if(RunLocal<RoutineScheduler>().states,
                                 [](const auto& state) { return state->IsAlive(); });
}

}  // namespace engine
