#include "framework/samples/time_test.h"

#include "framework/orvel.h"
#include "platform/preferences.h"

namespace Brasswick::TimeManager {
namespace {

constexpr int kTimerSeconds = 5;

void Schedule(TimeTest& sample, engine::DateTime due) {
    OrvelFramework::Orvel::Instance()->TimeManager()->ScheduleNewTask({sample, &TimeTest::OnTimeUp}, due);
}

}  // namespace

void TimeTest::OnStart() {
    if (const auto due = engine::DateTime::Parse(platform::Prefs().GetString(prefKey))) Schedule(*this, *due);
}

void TimeTest::SetTimer() {
    const engine::DateTime due = BaseClock::CurrentTime().AddSeconds(kTimerSeconds);
    platform::Prefs().SetString(prefKey, due.ToString());
    Schedule(*this, due);
}

void TimeTest::OnTimeUp() {
    Show("Time Up");
    platform::Prefs().DeleteKey(prefKey);
}

void TimeTest::GetPeriodNameByBlock(int index) {
    Show(NameOf(NTimeManager::Config().GetPeriobByBlockIndex(index)));
}

void TimeTest::GetTotalDays() {
    Show(std::to_string(NTimeManager::DayLenght()));
}

void TimeTest::GetArrangedInfo() {
    for (const TimeManagementUI& block : NTimeManager::Config().GetArrangedTimeDay()) {
        engine::log::Info("{}", NameOf(block.ownerPeriod));
    }
}

void TimeTest::GetCurrentBlock() {
    const TimeConfiguration& config = NTimeManager::Config();
    const int block = config.GetCurrentTimePeriod(NTimeManager::CurrentTime());
    engine::log::Info("Curernt Block : {}", block);
    engine::log::Info("Curren Period Name : {}", NameOf(config.GetPeriobByBlockIndex(block)));
}

void TimeTest::Show(std::string_view text) {
    if (feedback) feedback->SetText(std::string(text));
}

}  // namespace Brasswick::TimeManager
