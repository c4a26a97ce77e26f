#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

struct RoutineState;

// The result type of a function that waits across frames. It does nothing until it is started or awaited.
// A routine takes its arguments by value and is never a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine ended) noexcept;
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // `co_await Other()` runs another routine to its end as part of this one.
    bool await_ready() const { return !coroutine_; }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

// The points of a frame at which routines go on.
enum class RoutinePhase { PhysicsStep, Frame, EndOfFrame };

// What a routine awaits; made by the functions below.
struct [[nodiscard]] Wait {
    RoutinePhase phase = RoutinePhase::Frame;
    double untilGameTime = 0;
    double untilRealTime = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Coroutine waiting);
    void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
Wait NextPhysicsStep();
Wait Seconds(double gameSeconds);
Wait RealSeconds(double seconds);
// Tests the condition now and then once a frame; does not wait at all when it already holds.
Wait Until(std::function<bool()> condition);

// Refers to a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineState> state_;
};

// Runs the routine up to its first wait. It ends with its owner; components use their own StartRoutine.
RoutineHandle StartRoutine(const Object& owner, Routine routine);
void StopRoutines(const Object& owner);
// Ends, at once, every routine that the object owns, however it was started: for an owner that is about to be freed,
// so that nothing in a routine's frame outlives it. Every object does so as it is destroyed; one whose routines may
// look at its own parts does so before they go.
void EndRoutinesOf(const Object& owner);

// For the Runtime.
void ResumeRoutines(RoutinePhase phase);
void StopEveryRoutine();
std::size_t RoutineCount();

}  // namespace engine
