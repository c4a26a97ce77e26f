/*
 * Tests the tool that records a tester's gestures as a text macro, uploads it, and downloads and
 * replays it. The fixture points the cheats server at a local TestServer, opens the tool through
 * the cheats menu and reads its state from the recorder, the reader and the recorded toasts. A
 * macro has one command to a line, such as Wait, Tap, Swipe or Field, with heights measured from
 * the bottom of the screen. Toasts are taken out as they are read, so a test drops old ones before
 * the action it checks.
 */
#include <nlohmann/json.hpp>

#include "engine/render/screen.h"
#include "framework/cheats/cheats_manager.h"
#include "framework/replay/input/save_replay_inputs.h"
#include "framework/replay/replay_system_cheats.h"
#include "framework/replay/script/read_replay_inputs.h"
#include "platform/call_recorder.h"
#include "support/play_test.h"
#include "support/test_server.h"

namespace {

using namespace Brasswick::OrvelFramework::ReplayInputsSystem;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Lt;
using testing::SizeIs;

class ReplayToolTest : public PlayTest {
protected:
    void StartWithTheTool() {
        StartWith(Profile().TutorialDone().Setting("servers.cheats", server.Url()));
        ShowTheTool();
    }

    void ShowTheTool() {
        OrvelFramework::Cheats::CheatsManager::OfRoot().OpenCheatsMenu();
        for (const char* control : {"CheatsPopup/Tools", "Tools/Choice4", "ShowReplayTool", "CheatsPopup/Close"})
            Tap(control);
    }

    void Record() {
        Tap("RecordPanel/Record");
        Step(1);
    }

    // Expects the control to exist: value() throws when nothing is found at the path.
    static Rect RectOf(const std::string& path) { return drive::Harness::FindControl(path).value().rect; }
    static bool IsReplaying() { return ReadReplayInputs::Instance()->IsReading(); }
    static std::string Macro() { return SaveReplayInputs::Instance()->GetReplayAsString(); }
    // A share of the screen's width, so that positions compare between screens of different sizes.
    static float ClawAcross() { return drive::GrabPoint().x / engine::screen::Pixels().x; }
    // Take empties the list, so a bare call serves to discard earlier toasts.
    static std::vector<std::string> Toasts() { return platform::Calls().Take(platform::CallKind::Toast); }

    TestServer server;
};

TEST_F(ReplayToolTest, ARecordingGoesToTheServerAndComesBackToPlayOnAnotherScreen) {
    server.Route("/api/v2/cheats/game/macros", R"({"success":1,"insertId":7})");
    StartWithTheTool();
    Record();
    const Vec2 stick = RectOf("Stick").Centre();
    game->Drag(stick, {20, stick.y}, 0.5);
    // These four taps are the four Wait and Tap pairs in the pattern below. The keys typed next
    // appear as one Field line with the finished text, not as taps.
    for (const char* control : {"MenuButton", "SettingsButton", "Codes", "PopupPasscode/Code"}) Tap(control);
    for (const char* key : {"Char_a", "Space", "Char_b", "VirtualKeyboard/Enter"}) Tap(key);
    Tap("RecordPanel/Stop");
    Tap("SaveMacro/Name");
    game->Type("Codes & more\n");
    Tap("SaveMacro/Upload");
    EXPECT_THAT(VisibleTexts(), Contains("The Uploaded Macro ID is: 7"));

    const auto uploaded = server.Requests().at(0).fields;
    EXPECT_EQ(uploaded.at("name"), "Codes & more");
    EXPECT_THAT(uploaded.at("creationTime"), testing::StartsWith("2027-03-01 10:00:"));
    EXPECT_THAT(uploaded.at("macro"),
                testing::MatchesRegex("Resolution 540 x 960 [^\n]*\nWait [0-9.]+\nSwipe [0-9. ]+\n"
                                      "(Wait [0-9.]+\nTap [0-9. ]+\n){4}Field a b\n"));

    const nlohmann::json reply{{"success", 1}, {"message", {{"idMacro", 7}, {"macro", uploaded.at("macro")}}}};
    server.Route("/api/v2/cheats/game/macros/7", reply.dump());
    // From 540 x 960 to 720 x 1280, a factor of 4/3: what was recorded at 270 across has to land
    // at 360 to hit the same control.
    options.size = {720, 1280};
    Restart();
    ShowTheTool();
    const float clawBefore = ClawAcross();
    Tap("RecordPanel/MacroId");
    game->Type("7\n");
    Tap("RecordPanel/Download");
    EXPECT_TRUE(IsReplaying());
    EXPECT_FALSE(CanTap("RecordPanel/Record"));
    WaitUntil([] { return !IsReplaying(); }, 20);

    EXPECT_EQ(server.Requests().back().fields.at("bundleName"), "com.brasswick.tumbletta");
    // The macro names the screen it was recorded on, but replaying it must not resize this one.
    EXPECT_EQ(engine::screen::Pixels(), options.size);
    EXPECT_LT(ClawAcross(), clawBefore - 0.05f);
    Back();  // Closes the save dialog, which every replay ends with.
    EXPECT_TRUE(IsOpen("PopupPasscode"));
    EXPECT_EQ(TextAt("PopupPasscode/Code/Text"), "a b|") << "With its caret: nothing was touched since";
    EXPECT_TRUE(CanTap("RecordPanel/Record"));
    OrvelFramework::Cheats::CheatsManager::OfRoot().OpenCheatsMenu();
    Step(1);
    Tap("CheatsPopup/Tools");
    Tap("Tools/Choice4");
}

TEST_F(ReplayToolTest, AFailedDownloadPlaysNothing) {
    // Carries a macro despite its failure. If it were played, its wait of 9 would still be running
    // after the one second stepped below.
    server.Route("/api/v2/cheats/game/macros/1", R"({"success":0,"message":{"macro":"Wait 9"}})");
    server.Route("/api/v2/cheats/game/macros/2", R"({"success":0,"message":"No such macro"})");
    server.Route("/api/v2/cheats/game/macros/3", R"({"success":1})");
    StartWithTheTool();
    // The fourth id has no route on the server, which makes it the case of an unanswered path.
    for (int id = 1; id <= 4; ++id) ReplaySystemCheats::DownloadAndExecuteMacro(id);
    Step(1);

    EXPECT_EQ(server.Requests().size(), 4u);
    // The four requests are sent together, so their toasts may come in any order.
    EXPECT_THAT(Toasts(), testing::UnorderedElementsAre("Failed to download macro 1", "Failed to download macro 2",
                                                        "Failed to download macro 3", "Failed to download macro 4"));
    EXPECT_FALSE(IsReplaying());
    EXPECT_TRUE(CanTap("RecordPanel/Record"));
}

TEST_F(ReplayToolTest, AReplayedSwipeSteersTheClaw) {
    StartWithTheTool();
    const float before = ClawAcross();
    const Vec2 stick = RectOf("Stick").Centre();
    // Macros count heights from the bottom, so the stick's height is turned over. The swipe goes
    // left to 20 at an unchanged height.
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
    // Backspace on the empty field does nothing. Shift holds until it is pressed again, which
    // gives "Hi"; the x is typed and deleted, then 7 and the euro sign come from the other two
    // pages.
    for (const char* key : {"Backspace", "Shift", "Char_h", "Shift", "Char_i", "Space", "Char_x", "Backspace",
                            "Numbers", "Char_7", "Symbols", "Char_U20AC"}) {
        Tap(std::string("VirtualKeyboard/") + key);
    }
    // The typed text reaches the field with Enter, so the placeholder is still there.
    EXPECT_EQ(TextAt("SaveMacro/Name/Placeholder"), "Name");
    Tap("VirtualKeyboard/Enter");
    EXPECT_EQ(TextAt("SaveMacro/Name/Text"), "Hi 7€");

    Tap("SaveMacro/Description");
    EXPECT_TRUE(CanTap("Char_q")) << "It opens on the letters again";
    // The line break at the end acts as Enter: it commits the text and closes the keyboard.
    game->Type("from a real keyboard\n");
    Step(0.1);
    EXPECT_FALSE(CanTap("Char_q"));
    EXPECT_EQ(TextAt("SaveMacro/Description/Text"), "from a real keyboard");
}

TEST_F(ReplayToolTest, DraggingThePanelIsNotRecordedAndKeepsItOnTheScreen) {
    StartWithTheTool();
    Record();
    // The panel is held 44 above the button's centre and pulled towards the corner of the screen,
    // where it has to stop while its button is still in view.
    game->Drag(RectOf("RecordPanel/Stop").Centre() - Vec2(0, 44), {539, 1}, 3);
    Step(0.1);

    const Rect stop = RectOf("RecordPanel/Stop");
    EXPECT_GT(stop.min.x, 240);
    EXPECT_GT(stop.min.y, 0);
    EXPECT_LT(stop.max.y, 110);
    // At least a second has passed since recording began, but the timer waits for a first gesture,
    // and dragging the panel isn't one.
    EXPECT_EQ(TextAt("RecordPanel/Timer"), "0:00");
    game->Tap({270, 400});
    // The tap at 400 from the top is written as 960 - 400 = 560.
    EXPECT_THAT(Macro(), testing::EndsWith("Tap 270 560\n"));
    EXPECT_THAT(Macro(), testing::Not(HasSubstr("Swipe")));
}

TEST_F(ReplayToolTest, ThePanelKeepsItsHandleWhereItWasWhenARecordingStarts) {
    StartWithTheTool();
    const Rect record = RectOf("RecordPanel/Record");
    Record();
    // Record gives way to Stop, and a panel that changed its height would slip from under the
    // finger.
    EXPECT_EQ(RectOf("RecordPanel/Stop").min.y, record.min.y);

    const Vec2 handle = record.Centre() - Vec2(0, 44);
    game->Drag(handle, handle - Vec2(0, 300), 0.5);
    Step(0.1);
    EXPECT_LT(RectOf("RecordPanel/Stop").min.y, record.min.y - 250) << "The panel follows the finger";
    EXPECT_THAT(Macro(), testing::Not(testing::ContainsRegex("Tap|Swipe")));
}

TEST_F(ReplayToolTest, ARecordingWithoutAGestureIsEmptyAndSaysSo) {
    StartWithTheTool();
    Record();
    Tap("RecordPanel/Stop");
    Toasts();
    Tap("SaveMacro/Upload");
    Tap("SaveMacro/Close");
    Tap("RecordPanel/Play");

    EXPECT_EQ(Macro(), "");
    EXPECT_TRUE(server.Requests().empty());
    // One toast from the upload and one from the replay, with nothing sent to the server.
    EXPECT_THAT(Toasts(), ElementsAre("Macro is Empty", "Macro is Empty"));
    EXPECT_FALSE(IsReplaying());
}

TEST_F(ReplayToolTest, AFailedUploadOrReplayIsToldToTheTester) {
    StartWithTheTool();
    Record();
    game->Tap({270, 400});
    Tap("RecordPanel/Stop");
    // A reply of a million characters must be cut to its first 100 in the toast, with its size
    // added, and must not flood the log either.
    const std::string rant(1'000'000, 'x');
    const struct {
        std::string reply;
        std::string toast;
    } uploads[]{
        {R"({"success":0,"message":"The shelf is full"})", "Failed to upload macro: The shelf is full"},
        {R"({"success":0})", "Failed to upload macro"},
        {"<html>", "Failed to upload macro"},
        {R"({"success":0,"message":")" + rant + R"("})",
         "Failed to upload macro: " + rant.substr(0, 100) + "... (1000000 bytes)"},
    };
    std::vector<std::string> lines;
    // Declared after the lines it fills, so it is destroyed before them.
    const engine::log::Listener listener([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    for (const auto& [reply, toast] : uploads) {
        server.Route("/api/v2/cheats/game/macros", reply);
        Toasts();
        Tap("SaveMacro/Upload");
        EXPECT_THAT(Toasts(), ElementsAre(toast)) << reply.substr(0, 100);
    }
    EXPECT_THAT(lines, Each(SizeIs(Lt(200))));
    Tap("SaveMacro/Close");

    Tap("RecordPanel/Download");
    // No id was typed, so the message quotes an empty text.
    EXPECT_THAT(Toasts(), ElementsAre("\"\" is not the number of a macro"));
    ReplaySystemCheats::ExecuteMacro("Tap 1 1\nJump 1 1");
    // The first line is valid and the replay announces itself; the second then ends it, and the
    // message gives its number and text.
    EXPECT_THAT(Toasts(), ElementsAre("Replay is playing", "Replay line 2 \"Jump 1 1\": unknown keyword"));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("unknown keyword")));
    EXPECT_FALSE(IsReplaying());
}

}  // namespace
