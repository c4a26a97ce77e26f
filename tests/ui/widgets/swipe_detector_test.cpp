/*
 * Feeds touches into swipe detectors and checks the directions they report. Listen sets the
 * shortest distance and records each swipe, while Stroke plays one press and release and returns
 * what was heard. Each Stroke also empties the record, so its result never includes an earlier
 * swipe.
 */
#include "support/engine_test.h"
#include "ui/widgets/swipe_detector_controller.h"

namespace {

using engine::TouchPhase;
using Direction = SwipeDetectorController::Direction;
using enum SwipeDetectorController::Direction;

class SwipeTest : public EngineTest {
protected:
    void Listen(SwipeDetectorController& detector) {
        detector.minSwipeDistCustom = 50;
        detector.OnSwipeEvent.Subscribe(detector, [this](Direction direction) { heard_.push_back(direction); });
    }

    // The finger is lifted at its end point without any move in between, and seconds is the time
    // it stays down. The second step lets the release be handled before the record is taken.
    std::vector<Direction> Stroke(Vec2 from, Vec2 travel, double seconds = 0.2) {
        engine::input::QueueTouch(0, TouchPhase::Began, from);
        Step(seconds);
        engine::input::QueueTouch(0, TouchPhase::Ended, from + travel);
        Step(0.1);
        return std::exchange(heard_, {});
    }

    static constexpr Vec2 kMiddle{270, 480};

private:
    std::vector<Direction> heard_;
};

TEST_F(SwipeTest, OnlyAQuickLongStrokeOfOneFingerCounts) {
    Listen(NewNode().Add<SwipeDetectorController>());

    EXPECT_EQ(Stroke(kMiddle, {80, 20}), std::vector{RIGHT});
    EXPECT_EQ(Stroke(kMiddle, {-80, 20}), std::vector{LEFT});
    // Here y grows upwards, so a negative travel is DOWN. On an exact diagonal, as in the next
    // line, the vertical direction wins.
    EXPECT_EQ(Stroke(kMiddle, {20, -80}), std::vector{DOWN});
    EXPECT_EQ(Stroke(kMiddle, {80, 80}), std::vector{UP});
    // A travel equal to the shortest distance of 50 is not enough; it must be longer.
    EXPECT_THAT(Stroke(kMiddle, {50, 0}), testing::IsEmpty());
    EXPECT_THAT(Stroke(kMiddle, {80, 0}, 0.6), testing::IsEmpty());

    // This second finger is never lifted, so the stroke that follows is made with two fingers
    // down.
    engine::input::QueueTouch(1, TouchPhase::Began, {10, 10});
    EXPECT_THAT(Stroke(kMiddle, {80, 0}), testing::IsEmpty());
}

TEST_F(SwipeTest, AZoneHearsOnlyStrokesThatBeginOnIt) {
    auto& zone = NewCanvas().AddChild("Zone").SetSize({100, 100}).Add<SwipeDetectorInZoneController>();
    zone.ListenToOwnNode();
    Listen(zone);

    // The zone reaches 50 to each side of the middle. Only the start matters: the first stroke
    // ends far outside and counts, the second ends in the middle and does not.
    EXPECT_EQ(Stroke(kMiddle, {200, 0}), std::vector{RIGHT});
    EXPECT_THAT(Stroke(kMiddle + Vec2(200, 0), {-200, 0}), testing::IsEmpty());
}

TEST_F(SwipeTest, AStrokeThatAPauseInterruptsNeitherSwipesNorClicks) {
    Listen(NewNode().Add<SwipeDetectorController>());
    auto& button = NewCanvas().AddChild("Button").SetSize({400, 400}).Add<Button>();
    int clicks = 0;
    button.onClick.Subscribe(button, [&] { ++clicks; });
    engine::input::QueueTouch(0, TouchPhase::Began, kMiddle);
    // A travel of 80 is long enough for a swipe and still lies on the button, so a release now
    // could cause both a swipe and a click.
    engine::input::QueueTouch(0, TouchPhase::Moved, kMiddle + Vec2(80, 0));
    Step(0.1);

    runtime->SetPaused(true);
    runtime->SetPaused(false);
    Step(0.1);

    EXPECT_THAT(engine::input::Touches(), testing::IsEmpty());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Stroke(kMiddle, {0, 80}), std::vector{UP});
    // The next stroke is unaffected by the pause. It begins and ends on the button, so it counts
    // as a click too.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
