/*
 * Checks a countdown that writes the time left to its labels, drains a bar and raises events. The
 * fixture records a "5" for each multiple of five and a "0" for the end in one string, so a single
 * comparison covers both order and number.
 */
#include "ui/widgets/timer_behaviour.h"

#include "engine/scene/scenes.h"
#include "platform/clock.h"
#include "support/play_test.h"

namespace {

class TimerTest : public PlayTest {
protected:
    void SetUp() override {
        StartWith(Profile().TutorialDone());
        Node& node = engine::scenes::ActiveTop().AddChild("Timer");
        timer = node.Add<TimerBehaviour>();
        timer->countdownText = node.Add<Label>();
        timer->otherCountDownTexts = {node.AddChild("Mirror").Add<Label>()};
        timer->imageFiller = node.Add<Image>();
        timer->OnTimerMultipleOfFive.Subscribe(*timer, [this] { events += "5"; });
        timer->OnTimerReachedZero.Subscribe(*timer, [this] { events += "0"; });
    }

    static engine::DateTime In(double seconds) { return platform::Clock().Now().AddSeconds(seconds); }

    Ref<TimerBehaviour> timer;
    std::string events;
};

TEST_F(TimerTest, ItWritesTheTimeDrainsTheBarAndEndsOnce) {
    timer->StartCountdown(In(60), 60);
    // The second start replaces the first, so nothing of the 60 seconds may be heard later.
    timer->StartCountdown(In(12.2), 12);
    EXPECT_EQ(timer->countdownText->Text(), "00:12");

    Step(6.4);
    EXPECT_EQ(timer->otherCountDownTexts[0]->Text(), timer->countdownText->Text());
    // About 5.8 seconds are left, yet the bar stands at 6 of 12: it moves by whole seconds.
    EXPECT_NEAR(timer->imageFiller->fillAmount, 0.5, 0.01);

    Step(10);
    // The fives come at 10 and 5 seconds; zero raises only its own event.
    EXPECT_EQ(events, "550");
    EXPECT_EQ(timer->countdownText->Text(), "");
}

TEST_F(TimerTest, ItEndsAtOnceWhenLateSoonWhenForcedAndSilentlyWhenStopped) {
    // An end time in the past finishes within the call, before any step.
    timer->StartCountdownWithoutFillingBar(In(-1));
    EXPECT_EQ(events, "0");

    timer->StartCountdownWithoutFillingBar(In(100));
    timer->ForceFinish();
    Step(0.6);
    EXPECT_EQ(events, "00");

    timer->StartCountdownWithoutFillingBar(In(2));
    timer->StopTimer();
    Step(3);
    EXPECT_EQ(events, "00");
    // Starting without the bar leaves it full.
    EXPECT_EQ(timer->imageFiller->fillAmount, 1);
}

TEST_F(TimerTest, AListenerMayStartTheNextCountdown) {
    // This listener joins the fixture's own, which goes on recording. It restarts the timer from
    // inside the event: one end comes at once and two more follow about 2 seconds apart, so 5
    // seconds hold three.
    timer->OnTimerReachedZero.Subscribe(*timer, [this] {
        timer->StopTimer();
        timer->StartCountdown(In(1.8), 2);
    });
    timer->StartCountdown(In(-1), 2);
    Step(5);
    EXPECT_EQ(events, "000");
}

}  // namespace
