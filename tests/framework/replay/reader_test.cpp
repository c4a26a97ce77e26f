/*
 * Plays replay scripts, in which each line is a touch, a wait, a loop or a text for a field, and
 * checks what reaches the screen. The tests write scripts with slashes between lines; Play runs
 * one and returns the x of each press in order, while Start leaves the frames to the test. Errors
 * name the refused line by its number and end the replay. Later tests cover the worker that cuts
 * macros into lines, replays that replace one another, scaling to other resolutions, drags and
 * pinches, and randomly damaged scripts.
 */
#include <future>

#include "engine/core/worker.h"
#include "engine/render/screen.h"
#include "framework/replay/input/pan_zoom.h"
#include "framework/replay/replay_test.h"
#include "platform/call_recorder.h"

namespace {

using namespace Brasswick::OrvelFramework::ReplayInputsSystem;
using testing::ElementsAre;
using testing::HasSubstr;

using ReplayReaderTest = ReplayTest;

TEST_F(ReplayReaderTest, ScriptsPlayTheirLinesInTheSameOrderEveryTime) {
    // While n plays its body once and then n more times, so While 2 gives three presses, and While
    // without a number gives one. An empty line ends the script, and a stray End is passed over.
    // Keywords inside a Field's text do not count as loops. Numbers may use a decimal comma, and a
    // carriage return at the end of a line is ignored.
    const std::pair<const char*, const char*> scripts[]{
        {"Tap 10 10 / While 2 / Tap 20 20 / Wait 0.5 / End / Tap 30 30", "10 20 20 20 30"},
        {"While 0 / Tap 1 1 / End / Tap 2 2", "1 2"},
        {"While / Tap 1 1 / End / Tap 2 2", "1 2"},
        {"While 1 / Tap 1 1 / End / Tap 2 2 / While 2 / Tap 3 3 / End / Tap 4 4", "1 1 2 3 3 3 4"},
        {"While 1 / Tap 1 1 / While 2 / Tap 2 2 / End / Tap 3 3 / End / Tap 4 4", "1 2 2 2 3 4"},
        {"While 1 / Tap 1 1 / While 2 / Tap 2 2 / End / Tap 3 3", "1 2 2 2 3 1 2 2 2 3"},
        {"While 2 / Tap 1 1 / While 1 / Tap 2 2 / End / Tap 3 3", "1 2 2 3 1 2 2 3 1 2 2 3"},
        {"While 1 / End / Tap 1 1", "1"},
        {"While 1 / Tap 1 1 / End / Tap 2 2 /  / Tap 3 3", "1 1 2"},
        {"Tap 1 1 /  / Tap 2 2", "1"},
        {"End / Tap 1 1 / Tap 2 2", "1 2"},
        {"While 1 / Tap 1 1 / End / While 2 / Tap 2 2", "1 1 2"},
        {"While 1 / Field While the End / Tap 1 1 / End", "1 1"},
        {"Pinch 1 1 9 9 2 2 8 8 / Wait 0,25 / Tap 3,5 3", "1 2 3.5"},
        {"While 1\r / Tap 1 1\r / End\r / Tap 2 2\r", "1 1 2"},
    };
    for (const auto& [script, presses] : scripts) {
        // The repeated ending plays the same script twice, to show that nothing is left over from
        // the first run. The empty one leaves out the final newline.
        for (const char* ending : {"\n", "\n", ""}) {
            EXPECT_EQ(Play(fmt::format("Resolution 0 x 0 @ 60Hz / {}{}", script, ending)), presses) << script;
        }
    }
}

TEST_F(ReplayReaderTest, ALineThatCannotBePlayedIsNamedAndEndsTheReplay) {
    for (const char* bad : {"Jump 1 1", "tap 1 1", "Tap 1", "Tap x 1", "Wait nan", "While 2", "While two / End",
                            "Resolution 99999999 x 1"}) {
        EXPECT_EQ(Play(fmt::format("Tap 1 1 / Wait 0 / {} / Tap 2 2", bad)), "1") << bad;
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("line 3"))) << bad;
    }
}

// A macro is whatever a server sent. The log and the toast name a refused line by its start alone, and a line longer
// than any that can be played is refused however it begins.
TEST_F(ReplayReaderTest, ARefusedLineIsQuotedByItsStartAlone) {
    // The keyword and its space take 6 characters, so this line is exactly as long as allowed; one
    // more x and it is refused for its length. The last two refused lines are also exactly that
    // long, so they get past the length check and fail for their own reason.
    const std::string longest = "Field " + std::string(kLongestLine - 6, 'x');
    const struct {
        std::string line;
        const char* why;
    } refused[]{
        {"Tap 1 " + std::string(8 << 20, '9'), "longer than any line"},
        {longest + "x", "longer than any line"},
        {"Tap " + std::string(kLongestLine - 6, '9') + " 1", "bad number"},
        {"Jump" + std::string(kLongestLine - 4, 'x'), "unknown keyword"},
    };
    for (const auto& [line, why] : refused) {
        // Drops earlier toasts, so those measured below belong to this line.
        platform::Calls().Take(platform::CallKind::Toast);
        EXPECT_EQ(Play("Tap 1 1 / " + line + " / Tap 2 2"), "1") << why;
        const std::vector<std::string> logged = errors.Take();
        ASSERT_THAT(logged, ElementsAre(AllOf(HasSubstr("line 2"), HasSubstr(why))));
        EXPECT_LT(logged[0].size(), 300u) << why;
        for (const std::string& toast : platform::Calls().Take(platform::CallKind::Toast))
            EXPECT_LT(toast.size(), 300u) << why;
    }

    InputField& field = NewField({100, 100});
    EXPECT_EQ(Play("Tap 100 100 / " + longest + " / Tap 2 2"), "2");  // The field takes the first tap.
    EXPECT_EQ(field.Text().size(), kLongestLine - 6);
}

// A macro of hours of touches is a million lines, too many to cut up on the frame. A worker does, not the saves' one.
TEST_F(ReplayReaderTest, AMacroIsCutIntoLinesOffTheFrame) {
    using engine::worker::Lane;
    std::promise<void> saving, reading;
    // The saves' lane stays blocked until the end of the test. If macros were cut there, no press
    // would ever arrive.
    engine::worker::Post([held = saving.get_future().share()] { held.wait(); }, Lane::Saves);
    engine::worker::Post([held = reading.get_future().share()] { held.wait(); }, Lane::Replies);
    const auto readAndStep = [this] {
        // The empty job finishes after the cutting queued before it on this lane; the frames then
        // hand the lines over and play the first ones.
        engine::worker::Post([] {}, Lane::Replies).Wait();
        for (int frame = 0; frame < 3; ++frame) Step();
    };

    reader.StartReadingMacro("Tap 1 1\nWait 1\nTap 2 2");
    Step();
    EXPECT_FALSE(reader.IsReading());
    EXPECT_EQ(pressed, "");
    reading.set_value();
    readAndStep();
    EXPECT_EQ(pressed, "1");
    EXPECT_TRUE(reader.IsReading());

    // A replay started or stopped before the macro is read drops it.
    reader.StartReadingMacro("Tap 3 3");
    reader.StopReadingFile();
    readAndStep();
    EXPECT_EQ(pressed, "1");
    reader.StartReadingMacro("Tap 3 3");
    Start("Tap 4 4 / Wait 1");  // Still playing when the macro would be ready, so only the start can have dropped it.
    readAndStep();
    EXPECT_EQ(pressed, "4");
    EXPECT_TRUE(reader.IsReading());
    saving.set_value();
}

TEST_F(ReplayReaderTest, TheStartIsAnnouncedBeforeTheFirstLine) {
    Reader::OnReading().Subscribe(screen, [&](bool reading) { pressed += reading ? "start" : " end"; });
    EXPECT_EQ(Play("Tap 1 1"), "start 1 end");
}

TEST_F(ReplayReaderTest, ALongLoopOfInstantLinesLeavesTheGameRunning) {
    // These lines take no game time, so 100001 rounds have to be worked through without stalling.
    EXPECT_EQ(Play("While 100000 / Field x / End / Tap 1 1"), "1");

    // With two billion rounds, Step can return only if the lines played in one frame are limited,
    // and the replay has to go on in later frames.
    Start("While 2000000000 / Field x / End");
    Step();
    EXPECT_TRUE(reader.IsReading());
}

TEST_F(ReplayReaderTest, WaitsAndDragsOfAnEarlierReplayDoNotDriveANewOne) {
    for (const char* earlier : {"Wait 1", "Swipe 5 5 90 90"}) {
        // Half a second in, the earlier replay is cut off while its wait or drag is under way. If
        // the old Wait 1 went on, it would end in another half second and bring the new tap too
        // early. The new one is due after 2 seconds: nothing at 1.9, a press at 2.1.
        Start(earlier);
        Step(0.5);
        Start("Wait 2 / Tap 1 1 / Wait 9 / Tap 2 2");
        Step(1.9);
        EXPECT_EQ(pressed, "");
        Step(0.2);
        EXPECT_EQ(pressed, "1");
        // The finger of the cut-off swipe must have been lifted, and so must that of the new tap.
        EXPECT_EQ(VirtualTouch::TouchCount(), 0);
        reader.StopReadingFile();
    }
}

TEST_F(ReplayReaderTest, PointsAreScaledAndOnlyAnotherShapeSwitchesTheResolution) {
    // The screen is 540 wide, so x 540 in a script made for 1080 lands on 270. In the second round
    // the first tap is 8 again, so the scale of one replay does not carry over to the next.
    for (int round = 0; round < 2; ++round) EXPECT_EQ(Play("Tap 8 8 / Resolution 1080 x 1920 / Tap 540 960"), "8 270");
    EXPECT_FALSE(engine::TheApplication().requestedResolution);

    // 1080 x 1920 has the screen's own proportions and needs only scaling; 540 x 1200 has not, so
    // that resolution is requested.
    Play("Resolution 540 x 1200");
    EXPECT_EQ(engine::TheApplication().requestedResolution, Vec2(540, 1200));
}

TEST_F(ReplayReaderTest, ADragEasesOutAndStopsShort) {
    std::vector<float> moves;
    screen.onDrag.Subscribe(screen, [&](const Pointer& pointer) { moves.push_back(pointer.delta.x); });
    screen.onEndDrag.Subscribe(screen, [&](const Pointer& pointer) { moves.push_back(pointer.position.x); });
    runtime->Frame(0.25);

    Start("Swipe 100 50 200 50");
    EXPECT_EQ(VirtualTouch::GetTouch(0).delta, Vec2(0, 0));
    for (int frame = 0; frame < 4; ++frame) runtime->Frame(0.25);

    // Each frame covers a share of what is left equal to the time passed: a quarter of 100 is 25,
    // half of 75 is 37.5, three quarters of 37.5 is 28.125. The fourth frame lifts the finger
    // where it is, at 190.625 and not at 200.
    EXPECT_THAT(moves, ElementsAre(25, 37.5, 28.125, 190.625));
    EXPECT_FALSE(reader.IsReading());
}

TEST_F(ReplayReaderTest, EachFingerOfAPinchHasItsOwnPointerAndZoomsTheWorld) {
    std::set<int> ids;
    screen.onDrag.Subscribe(screen, [&](const Pointer& pointer) { ids.insert(pointer.id); });
    auto& zoom = NewNode().Add<PanZoom>();

    // The fingers start 40 apart and end 140 apart. These 100 pixels take 1 off half the view's
    // height, which starts at 4.8.
    Play("Pinch 250 400 200 400 290 400 340 400");
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_NEAR(engine::Camera::View().Size().y / 2, 4.8 - 1, 0.01);
    // The zoom changes the world's camera alone, so taps on the canvas still land where the script
    // says.
    EXPECT_EQ(Play("Tap 1 1 / Tap 539 959"), "1 539") << "A canvas still covers the screen";

    zoom.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Zoom(), 1);
}

TEST_F(ReplayReaderTest, AFieldLineFillsTheFieldThatWasTapped) {
    InputField& field = NewField({100, 100});
    // The backslash and n in the script become a line break, and double spaces are kept. The
    // second tap hits no field, so the last Field line must leave the text as it was.
    Play("Tap 100 100 / Field two  words\\nmore / Tap 400 400 / Field nowhere");
    EXPECT_EQ(field.Text(), "two  words\nmore");
    EXPECT_FALSE(field.holdSoftKeyboard);
}

TEST_F(ReplayReaderTest, MutatedScriptsNeitherCrashNorHang) {
    // Cut at spaces, so that line breaks are tokens of their own and can be swapped or replaced
    // like words.
    const std::vector<std::string> original = engine::Split(
        "Resolution 9 x 16 @ 60Hz \n While 1 \n Tap 1 1 \n Field a b \n While 2 \n Wait 0 \n End \n Swipe 1 2 3 4 "
        "\n "
        "End \n Pinch 1 2 3 4 5 6 7 8 \n",
        " ");
    const std::vector<std::string> debris =
        engine::Split("While|End|Tap|Wait|\n||-1|0|3|1e38|-2147483648|nan|\r|\xff", "|");
    // The fixed seed makes every run try the same scripts, so a failure can be repeated.
    engine::random::Generator chance(7);
    const auto anyOf = [&](auto& list) -> auto& {
        // The bound is the list's size, so this relies on Range leaving out its upper end.
        return list[chance.Range(0, static_cast<int>(list.size()))];
    };

    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> tokens = original;
        for (int changes = chance.Range(1, 4); changes > 0; --changes) {
            std::string& victim = anyOf(tokens);
            // Swaps two tokens in about three of ten changes and otherwise overwrites one with
            // debris. The cast to void gives both branches the same type.
            chance.Value() < 0.3f ? victim.swap(anyOf(tokens)) : void(victim = anyOf(debris));
        }
        // Joining puts spaces around the line breaks; they are removed again so that lines start
        // with their keyword.
        const std::string script =
            engine::Replace(engine::Replace(engine::Join(tokens, " "), " \n", "\n"), "\n ", "\n");
        Start(script);
        // Only a long Wait may keep a replay going.
        for (int frame = 0; frame < 2000 && reader.IsReading(); ++frame) runtime->Frame(0.25);
        ASSERT_TRUE(!reader.IsReading() || engine::Contains(script, "Wait 1e38")) << script;
        // Damage may be refused, but only by the reader's own message; any other logged error
        // fails the test.
        for (const std::string& error : errors.Take()) ASSERT_THAT(error, testing::StartsWith("Replay line"));
    }
}

}  // namespace
