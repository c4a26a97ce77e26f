#include "framework/replay/replay_test.h"

namespace {

using namespace Brasswick::OrvelFramework::ReplayInputsSystem;
using enum engine::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class ReplayRecorderTest : public ReplayTest {
protected:
    ReplayRecorderTest() {
        recorder.StartRecording();
        Step(1);
    }

    void Finger(int finger, engine::TouchPhase phase, Vec2 position) {
        engine::input::QueueTouch(finger, phase, position);
        Step();
    }

    void Stroke(Vec2 from, Vec2 to) {
        Finger(0, Began, from);
        Finger(0, Ended, to);
    }

    static std::vector<std::string> Lines() {
        return engine::Split(SaveReplayInputs::Instance()->GetReplayAsString(), "\n");
    }

    static std::vector<std::string> Gestures() {
        std::vector<std::string> lines = Lines();
        std::erase_if(lines, [](const std::string& line) {
            return line.empty() || line.starts_with("Wait") || line.starts_with("Resolution");
        });
        return lines;
    }

    WriteReplayInputs& recorder = *WriteReplayInputs::Instance();
};

TEST_F(ReplayRecorderTest, WaitsLeaveOutTheTimeForWhichItWasSuspended) {
    Step(65);
    EXPECT_THROW(SaveReplayInputs::Instance()->GetCurrentMacro(), std::runtime_error);
    recorder.IsWriteAllowed = false;
    Step(10);
    Finger(0, Began, {9, 9});
    recorder.IsWriteAllowed = true;
    Finger(0, Ended, {9, 9});
    Stroke({1, 2}, {1.5, 2});

    EXPECT_EQ(recorder.GetActualTimer(), "1:05");
    EXPECT_THAT(Lines(), ElementsAre("Resolution 540 x 960 @ 60Hz", testing::StartsWith("Wait 65."), "Tap 1.5 2", ""));
}

TEST_F(ReplayRecorderTest, TheDistanceTravelledTellsASwipeFromATap) {
    Stroke({100, 100}, {130, 140});
    Stroke({100, 100}, {100, 151});
    Stroke({300, 10}, {10, 300});
    EXPECT_THAT(Gestures(), ElementsAre("Tap 130 140", "Swipe 100 100 100 151", "Swipe 300 10 10 300"));
}

TEST_F(ReplayRecorderTest, APinchIsOneLineAndItsLastFingerIsNone) {
    for (const float spread : {10.0f, 30.0f}) {
        Finger(0, Began, {200, 400});
        Finger(1, Began, {300, 400});
        Finger(0, Moved, {170, 400});
        Finger(1, Ended, {300 + spread, 400});
        Finger(0, Ended, {50, 400});
    }
    EXPECT_THAT(Gestures(), ElementsAre("Pinch 200 400 170 400 300 400 330 400"));
}

TEST_F(ReplayRecorderTest, AnEditIsOneFieldLineHoweverOftenTheFieldWasTapped) {
    NewField({100, 100});
    Stroke({100, 100}, {100, 100});
    Stroke({101, 100}, {101, 100});
    engine::input::QueueText("two words");
    Stroke({400, 400}, {400, 400});
    EXPECT_THAT(Gestures(), ElementsAre("Tap 100 100", "Tap 101 100", "Field two words", "Tap 400 400"));
}

TEST_F(ReplayRecorderTest, AStopDuringTheStartDelayKeepsTheLastMacro) {
    Stroke({1, 1}, {1, 1});
    recorder.StopRecording();
    recorder.StartRecording();
    recorder.StopRecording();
    Step(2);
    Stroke({2, 2}, {2, 2});
    EXPECT_THAT(Gestures(), ElementsAre("Tap 1 1"));

    recorder.StartRecording();
    Step(1.1);
    EXPECT_THAT(Gestures(), IsEmpty());
}

}  // namespace
