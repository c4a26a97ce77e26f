#include "framework/time/n_time_manager.h"

#include <fmt/core.h>

#include "engine/core/run_local.h"
#include "engine/scene/resources.h"
#include "platform/preferences.h"

namespace Brasswick::TimeManager {
namespace {

using engine::DateTime;
using engine::TimeSpan;

struct DebugOffset {
    TimeSpan overwrittenTime;
};

// A text that is no date counts as a missing key.
std::optional<DateTime> StoredTime(std::string_view key) {
    return DateTime::Parse(platform::Prefs().GetString(key));
}

}  // namespace

DateTime NTimeManager::CurrentTime() {
    const DateTime snapshot = SnapShotTime();
    const TimeSpan offset = OverwrittenTime();
    if (snapshot == DateTime::Min()) return BaseClock::Now() + offset;
    if (offset != TimeSpan()) return snapshot + offset;
    return snapshot + (BaseClock::Now() - SnapShotRealTime());
}

DateTime NTimeManager::Today() {
    const DateTime snapshot = SnapShotTime();
    const TimeSpan offset = OverwrittenTime();
    if (snapshot == DateTime::Min()) return BaseClock::Now().Date().AddDays(offset.Days());
    if (offset != TimeSpan()) return snapshot.Date().AddDays(offset.Days());
    return snapshot.Date() + (BaseClock::Now().Date() - SnapShotRealTime().Date());
}

DateTime NTimeManager::SnapShotTime() {
    return StoredTime(kSnapShotTimeKey).value_or(DateTime::Min());
}

DateTime NTimeManager::SnapShotRealTime() {
    return StoredTime(kSnapShotRealTimeKey).value_or(BaseClock::Now());
}

TimeSpan NTimeManager::OverwrittenTime() {
    return engine::RunLocal<DebugOffset>().overwrittenTime;
}

void NTimeManager::OverwriteCurrentTime(TimeSpan offset) {
    engine::RunLocal<DebugOffset>().overwrittenTime = offset;
}

const TimeConfiguration& NTimeManager::Config() {
    const auto* config = engine::resources::Load<TimeConfiguration>(assetPath);
    if (!config) throw std::runtime_error(fmt::format("Missing resource \"{}\"", assetPath));
    return *config;
}

void NTimeManager::ScheduleNewTask(const TimedAction& action, DateTime dateOfExecution) {
    const std::int64_t seconds = (dateOfExecution - CurrentTime()).Ticks() / TimeSpan::kTicksPerSecond;
    if (seconds <= 0) return action();
    tasks_.emplace_back().Execute(action, *this, seconds);
}

void NTimeManager::RemoveActiveTask(const TimedAction& action) {
    for (TimeScheduler& task : tasks_) {
        if (task.IsWaitingFor(action)) task.Revoke();
    }
    DropEndedTasks();
}

void NTimeManager::OnTimeUp(const TimedAction& action) {
    // Not now: the scheduler that is calling is one of those to drop.
    ExecuteInUpdate(engine::OwnedBy(*this, [this] { DropEndedTasks(); }));
    ExecuteInUpdate(action);
}

void NTimeManager::DropEndedTasks() {
    std::erase_if(tasks_, [](const TimeScheduler& task) { return !task.IsWaiting(); });
}

}  // namespace Brasswick::TimeManager
