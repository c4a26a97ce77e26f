#include <thread>

#include "framework/framework_test.h"

namespace {

using namespace Brasswick::TimeManager;
using engine::DateTime;
using engine::TimeSpan;
using platform::Prefs;

struct Alarm : engine::Object {
    void Ring() { ++rings; }
    void Buzz() { ++buzzes; }
    int rings = 0;
    int buzzes = 0;
};

class TimeManagerTest : public FrameworkTest {
protected:
    static NTimeManager& Manager() { return *Root().TimeManager(); }
    static std::string Now() { return NTimeManager::CurrentTime().ToString("MM-dd HH:mm"); }
    static DateTime In(double seconds) { return NTimeManager::CurrentTime().AddSeconds(seconds); }

    Alarm alarm;
};

TEST_F(TimeManagerTest, OffsetsAndSnapshotsMoveTheClock) {
    NTimeManager::OverwriteCurrentTime(TimeSpan::FromHours(61));
    EXPECT_EQ(Now(), "03-04 01:00");
    EXPECT_EQ(NTimeManager::Today(), DateTime(2027, 3, 3));

    Prefs().SetString("SnapShotDateTime", DateTime(2027, 1, 10, 10).ToString());
    Prefs().SetString("SnapShotRealTime", BaseClock::Now().ToString());
    platform::Get<platform::SimulatedClock>().Advance(30 * 60);
    EXPECT_EQ(Now(), "01-12 23:00") << "With an offset, a snapshot's time stands still";

    NTimeManager::OverwriteCurrentTime({});
    EXPECT_EQ(Now(), "01-10 10:30");
    EXPECT_EQ(NTimeManager::Today(), DateTime(2027, 1, 10));

    Prefs().SetString("SnapShotDateTime", "yesterday");
    EXPECT_EQ(Now(), "03-01 12:30");
}

TEST_F(TimeManagerTest, AnActionRunsWhenItIsDueAndThenLeavesTheTable) {
    Manager().ScheduleNewTask({alarm, &Alarm::Buzz}, In(-1));
    EXPECT_EQ(alarm.buzzes, 1);

    Manager().ScheduleNewTask({alarm, &Alarm::Ring}, In(9));
    Step(8.9);
    EXPECT_EQ(alarm.rings, 0);
    Step(0.2);
    EXPECT_EQ(alarm.rings, 1);
    EXPECT_EQ(Manager().ActiveTaskCount(), 0u);
}

TEST_F(TimeManagerTest, AnActionCanBeCancelledEachTimeItIsScheduled) {
    Manager().ScheduleNewTask({alarm, &Alarm::Buzz}, In(3));
    for (int round = 0; round < 2; ++round) {
        Manager().ScheduleNewTask({alarm, &Alarm::Ring}, In(1));
        Manager().RemoveActiveTask({alarm, &Alarm::Ring});
        Step(2);
    }
    EXPECT_EQ(alarm.rings, 0);
    EXPECT_EQ(alarm.buzzes, 1);
}

TEST_F(TimeManagerTest, ADelayOfMonthsDoesNotOverflow) {
    constexpr double kDay = 24 * 60 * 60;
    Manager().ScheduleNewTask({alarm, &Alarm::Ring}, In(100 * kDay));
    runtime->Sleep(99 * kDay);
    Step(1);
    EXPECT_EQ(alarm.rings, 0);
    runtime->Sleep(kDay);
    Step(1);
    EXPECT_EQ(alarm.rings, 1);
}

TEST_F(TimeManagerTest, TheQueueTakesActionsFromAnyThreadAndOutlivesAFailure) {
    constexpr int kThreads = 4, kEach = 500;
    NTimeManager& manager = Manager();
    manager.ExecuteInUpdate([] { throw std::runtime_error("broken"); });
    manager.ExecuteInUpdate([&] { alarm.Buzz(); });

    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            for (int n = 0; n < kEach; ++n) manager.ExecuteInUpdate([&] { alarm.Ring(); });
        });
    }
    Step(1);
    threads.clear();
    Step();

    EXPECT_EQ(alarm.buzzes, 1);
    EXPECT_EQ(alarm.rings, kThreads * kEach);
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST(TimeConfigurationTest, PeriodsCoverTheirBlocksAndFillersTheRest) {
    using enum eDayPeriods;
    const TimeConfiguration config{
        .colorByPeriod = {{Night, {.blocksOnDay = 5}}, {Dawn, {.blocksOnDay = -1}}, {Day, {.blocksOnDay = 7}}}};

    EXPECT_EQ(config.GetArrangedTimeDay().size(), 24u);
    for (const auto& [block, period] : {std::pair{-1, none}, {4, Night}, {5, Day}, {11, Day}, {12, none}, {24, none}}) {
        EXPECT_EQ(config.GetPeriobByBlockIndex(block), period) << block;
    }
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2027, 3, 1, 5, 30)), 5);
}

}  // namespace
