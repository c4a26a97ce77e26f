#pragma once

#include <optional>

#include "engine/core/routine.h"
#include "framework/time/timed_action.h"

namespace Brasswick::TimeManager {

// A one-shot wait in real time, which starts when it is made and ends with it.
class TimeTask : public engine::Object {
public:
    explicit TimeTask(double milliseconds);
    void Revoke() { timer_.Stop(); }

    engine::Event<> taskComplete;

private:
    void TimerElapsed() { taskComplete.Raise(); }

    engine::RoutineHandle timer_;
};

// Hands an action to its caller when a delay is over.
class TimeScheduler : public engine::Object {
public:
    // The caller must outlive this scheduler.
    void Execute(const TimedAction& action, ITimeHandler& caller, std::int64_t seconds);
    void Revoke();

    bool IsWaiting() const { return action_.has_value(); }
    bool IsWaitingFor(const TimedAction& action) const { return action_ == action; }

private:
    void RemoveTask();

    std::optional<TimedAction> action_;
    ITimeHandler* caller_ = nullptr;
    std::optional<TimeTask> task_;
};

}  // namespace Brasswick::TimeManager
