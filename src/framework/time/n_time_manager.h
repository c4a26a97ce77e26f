#pragma once

#include <list>

#include "engine/scene/component.h"
#include "framework/time/base_clock.h"
#include "framework/time/main_thread_queue.h"
#include "framework/time/time_configuration.h"
#include "framework/time/time_scheduler.h"

namespace Brasswick::TimeManager {

// The framework's clock, which the testers' tools can move, and the actions scheduled by it. The game's own timers do
// not read this clock.
class NTimeManager : public engine::Component, public ITimeHandler {
public:
    static constexpr const char* assetPath = "TimeConfig/TimeConfig";
    // Preference keys that a snapshot's restore writes, as DateTime::ToString() texts.
    static constexpr std::string_view kSnapShotTimeKey = "SnapShotDateTime";
    static constexpr std::string_view kSnapShotRealTimeKey = "SnapShotRealTime";

    // The base clock, or a restored snapshot's time running on, plus the offset. With both, the time stands still.
    static engine::DateTime CurrentTime();
    static engine::DateTime Today();
    static engine::DateTime SnapShotTime();      // The earliest date while no snapshot is active.
    static engine::DateTime SnapShotRealTime();  // When it was restored.
    static engine::TimeSpan OverwrittenTime();
    static void OverwriteCurrentTime(engine::TimeSpan offset);

    static const TimeConfiguration& Config();  // Throws when the asset is missing.
    static int DayLenght() { return Config().dayDuration; }

    // Runs the action on the main thread in a coming frame. Safe from any thread.
    void ExecuteInUpdate(std::function<void()> action) { queue_.Add(std::move(action)); }

    // An action that is due in less than a second runs at once.
    void ScheduleNewTask(const TimedAction& action, engine::DateTime dateOfExecution);
    void RemoveActiveTask(const TimedAction& action);
    std::size_t ActiveTaskCount() const { return tasks_.size(); }

    void OnTimeUp(const TimedAction& action) override;
    void OnFrame() override { queue_.RunWaiting(); }

private:
    void DropEndedTasks();

    MainThreadQueue& queue_ = MainThreadQueue::OfThisRun();
    std::list<TimeScheduler> tasks_;
};

}  // namespace Brasswick::TimeManager
