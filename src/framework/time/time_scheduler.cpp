#include "framework/time/time_scheduler.h"

#include "engine/core/time_span.h"
#include "engine/core/timer.h"

namespace Brasswick::TimeManager {

TimeTask::TimeTask(double milliseconds)
    : timer_(engine::StartTimer(*this, engine::TimeSpan::FromMilliseconds(milliseconds).TotalSeconds(),
                                [this] { TimerElapsed(); })) {}

void TimeScheduler::Execute(const TimedAction& action, ITimeHandler& caller, std::int64_t seconds) {
    action_ = action;
    caller_ = &caller;
    task_.emplace(engine::TimeSpan::FromSeconds(static_cast<double>(seconds)).TotalMilliseconds());
    task_->taskComplete.Subscribe(*this, &TimeScheduler::RemoveTask);
}

void TimeScheduler::Revoke() {
    if (task_) task_->Revoke();
    action_.reset();
}

void TimeScheduler::RemoveTask() {
    caller_->OnTimeUp(std::exchange(action_, std::nullopt).value());
}

}  // namespace Brasswick::TimeManager
