/*
 * Drives the replay tool as a user would: runs a macro against the claw, types a macro's name on
 * the tool's own keyboard, and records touches while its panel is dragged about. The tool is
 * opened by raising its event, and the recorded text is read back from the recorder. Macros count
 * y from the lower edge of the screen, the tests from the upper one, so heights are turned over
 * between the two.
 */
#include <nlohmann/json.hpp>

#include "engine/render/screen.h"
#include "engine/widgets/input_field.h"
#include "framework/replay/input/save_replay_inputs.h"
#include "framework/replay/input/write_replay_inputs.h"
#include "framework/replay/replay_system_cheats.h"
#include "framework/replay/script/read_replay_inputs.h"
#include "framework/replay/ui/replay_tool_cheat_view.h"
#include "support/play_test.h"
#include "support/test_server.h"

namespace {

using namespace Brasswick::OrvelFramework::ReplayInputsSystem;
using testing::Contains;
using testing::HasSubstr;

class ReplayToolTest : public PlayTest {
protected:
    void StartWithTheTool() {
        StartWith(Profile().TutorialDone().Setting("servers.cheats", server.Url()));
        UI::ReplayToolCheatView::OnShowReplaySystemUI().Raise(true);
        Step(0.1);
    }

    void Record() {
        Tap("RecordPanel/Record");
        Step(1);
    }

    static Rect RectOf(const std::string& path) { return drive::Harness::FindControl(path).value().rect; }
    static bool IsReplaying() { return ReadReplayInputs::Instance()->IsReading(); }
    static std::string Macro() { return SaveReplayInputs::Instance()->GetReplayAsString(); }
    // Given as a share of the width, so a distance means the same on any screen.
    static float ClawAcross() { return drive::GrabPoint().x / engine::screen::Pixels().x; }

    TestServer server;
};

TEST_F(ReplayToolTest, AReplayedSwipeSteersTheClaw) {
    StartWithTheTool();
    const float before = ClawAcross();
    const Vec2 stick = RectOf("Stick").Centre();
    // The same height is filled in twice, which makes a level swipe to x = 20, far to the left of
    // the stick. On a screen 960 high, a stick at y = 730 would be written as 230.
    ReplaySystemCheats::ExecuteMacro(fmt::format("Swipe {0} {1} 20 {1}", stick.x, options.size.y - stick.y));
    Step(0.6);
    EXPECT_LT(ClawAcross(), before - 0.05f);
    EXPECT_FALSE(CanTap("RecordPanel/Record"));
}

TEST_F(ReplayToolTest, TheKeyboardTypesFromItsThreePagesAndCommitsWhenItCloses) {
    StartWithTheTool();
    Record();
    Tap("RecordPanel/Stop");
    Tap("SaveMacro/Name");
    // The first Backspace meets an empty field. Shift makes the H a capital and is pressed again
    // for the small i; the x is typed and erased, so "Hi 7€" is left.
    for (const char* key : {"Backspace", "Shift", "Char_h", "Shift", "Char_i", "Space", "Char_x", "Backspace",
                            "Numbers", "Char_7", "Symbols", "Char_U20AC"}) {
        Tap(std::string("VirtualKeyboard/") + key);
    }
    // Nothing reaches the field until the keyboard closes.
    EXPECT_EQ(TextAt("SaveMacro/Name/Placeholder"), "Name");
    Tap("VirtualKeyboard/Enter");
    EXPECT_EQ(TextAt("SaveMacro/Name/Text"), "Hi 7€");

    Tap("SaveMacro/Description");
    EXPECT_TRUE(CanTap("Char_q")) << "It opens on the letters again";
    // The line break at the end commits the text and closes the keyboard, as Enter does on the
    // screen.
    game->Type("from a real keyboard\n");
    Step(0.1);
    EXPECT_FALSE(CanTap("Char_q"));
    EXPECT_EQ(TextAt("SaveMacro/Description/Text"), "from a real keyboard");
}

TEST_F(ReplayToolTest, DraggingThePanelIsNotRecordedAndKeepsItOnTheScreen) {
    StartWithTheTool();
    Record();
    // Takes hold 44 pixels above the Stop button, so that the drag moves the panel and does not
    // press the button, and pulls towards the lower right corner.
    game->Drag(RectOf("RecordPanel/Stop").Centre() - Vec2(0, 44), {539, 959}, 3);
    Step(0.1);

    const Rect stop = RectOf("RecordPanel/Stop");
    EXPECT_GT(stop.min.x, 240);
    EXPECT_GT(stop.min.y, 850);
    EXPECT_LT(stop.max.y, 960);
    // Neither the second spent waiting nor the drag has started the clock.
    EXPECT_EQ(TextAt("RecordPanel/Timer"), "0:00");
    game->Tap({270, 400});
    // A touch at y = 400 on a screen 960 high is recorded as 960 - 400 = 560.
    EXPECT_THAT(Macro(), testing::EndsWith("Tap 270 560\n"));
    EXPECT_THAT(Macro(), testing::Not(HasSubstr("Swipe")));
}

}  // namespace
