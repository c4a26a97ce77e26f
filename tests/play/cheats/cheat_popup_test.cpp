/*
 * Plays the cheat popup through its buttons and fields: pinning it, invoking cheats, editing
 * variables, shifting the clock and opening links. Most tests start with the unlock code already
 * redeemed and one tool open, then compare what the popup shows with what the game, its
 * preferences or the fake server hold. Errors and toasts are taken from recorders, so a later
 * check sees only what came after the earlier one.
 */
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "framework/cheats/debug_popup/debug_item.h"
#include "framework/cheats/overlays/pointer_input.h"
#include "framework/cheats/overlays/touch_point.h"
#include "framework/cheats/registry/cheat_method_invoker.h"
#include "framework/replay/input/write_replay_inputs.h"
#include "framework/replay/script/read_replay_inputs.h"
#include "framework/time/n_time_manager.h"
#include "platform/call_recorder.h"
#include "platform/clipboard.h"
#include "platform/preferences.h"
#include "play/cheats/cheats_test.h"
#include "ui/debug/debug_behaviours.h"
#include "ui/debug/popup_debug_controller.h"
#include "ui/popups/popup_manager.h"

namespace {

using Brasswick::TimeManager::NTimeManager;
using platform::Prefs;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Lt;
using testing::Not;
using testing::SizeIs;

class CheatPopupTest : public CheatsTest {
protected:
    // Filters the list down to one method, opens its row, types the arguments and applies. The
    // argument keys are part of the field paths, so they must be the parameter names; the map
    // fills them in alphabetical order, not in that of the declaration.
    void Invoke(const std::string& method, const std::map<std::string, std::string>& arguments = {}) {
        Fill("Methods/Filter", "");
        Fill("Methods/Filter", method);
        Tap(method + "/Header");
        for (const auto& [name, value] : arguments) Fill(method + "/" + name + "/Value", value);
        Tap(method + "/Apply");
    }
};

TEST_F(CheatPopupTest, TheUnlockCodeOpensItAndThePinSurvivesARestart) {
    StartWith(Connected());
    OpenCodeField();
    Redeem("ñUnlockTool");
    EXPECT_TRUE(CheatsManager::SHDB());
    Tap("CheatsPopup/Pin");
    Tap("CheatsPopup/Close");
    EXPECT_FALSE(CanTap("CheatsPopup/Tools"));

    Restart();
    Tap("MenuButton");
    EXPECT_EQ(CheatsManager::OfRoot().MenuToShow->ChildCount(), 1);
    Tap("QaButton");
    // The pin is a toggle: the tap before the restart put the QA button into the menu, and this
    // one takes it out again.
    Tap("CheatsPopup/Pin");
    Back();
    EXPECT_TRUE(IsOpen("PopupMenu"));
    EXPECT_FALSE(CanTap("QaButton"));

    // The button must not appear for just any stored value, such as one carried over from another
    // device.
    Prefs().SetString("QA_MENU", "another device");
    Restart();
    Tap("MenuButton");
    EXPECT_FALSE(CanTap("QaButton"));
}

TEST_F(CheatPopupTest, EveryCheatIsListed) {
    StartTool("Cheats");
    const auto cheats = OrvelFramework::Cheats::CheatMethodInvoker::GetAllCheatMethods();
    // Has to be changed whenever a cheat is added or removed.
    EXPECT_EQ(cheats.size(), 18u);
    for (const auto& cheat : cheats) {
        Tap("Methods/" + cheat.className);
        Fill("Methods/Filter", cheat.methodName);
        EXPECT_TRUE(CanTap(cheat.methodName + "/Header")) << cheat.methodName;
        Tap("Methods/Return");
    }

    // The filter also matches class names and ignores case: "TumblettaCheats" contains this text,
    // "TestCheatsDefinition" does not.
    Fill("Methods/Filter", "tumblettach");
    EXPECT_TRUE(CanTap("Methods/TumblettaCheats"));
    EXPECT_FALSE(CanTap("Methods/TestCheatsDefinition"));
    Tap("ClearFilter");
    Tap("OrvelframeworkCheats");
    Tap("RunCheat/Header");
    EXPECT_EQ(TextAt("Return/Label"), "< Return from \"OrvelframeworkCheats\"");
}

TEST_F(CheatPopupTest, CheatsAreInvokedWithWhatWasTyped) {
    StartTool("Cheats");
    const int gems = Player().premiumCurrency;
    const int coins = Player().coins;
    // RunCheat fetches this cheat from the server, so the 3 coins checked below come from there
    // and none from the refused "-".
    ServeCheat("pay", {.Methods = {CallOf("GiveCoins", {3})}});

    Invoke("GiveGems", {{"amount", "100"}});
    EXPECT_EQ(TextAt("GiveGems/Value/Text"), "0");
    Invoke("GiveCoins", {{"amount", "-"}});
    EXPECT_EQ(TextAt("CheatsPopup/Result"), "Cheat Result: Invalid amount");
    Invoke("RunCheat", {{"cheat", "pay"}});
    EXPECT_EQ(Player().premiumCurrency, gems + 100);
    EXPECT_EQ(Player().coins, coins + 3);

    Invoke("DoSomethingA");
    Invoke("DoSomethingB");
    Invoke("DoSomethingWithParametersA", {{"integer", "7"}, {"text", "abc"}});
    EXPECT_THAT(errors.Take(), ElementsAre("AAA", "BBB", "AAA with parameters int: 7, string: abc"));

    Invoke("ShowPointers");
    EXPECT_TRUE(PointerInput::IsShown());
    // Invoked while the popup is already open. A single tap on Close must be enough afterwards, so
    // no second popup may have been stacked on the first.
    Invoke("OpenCheatsPopup");
    Tap("CheatsPopup/Close");
    EXPECT_FALSE(CanTap("CheatsPopup/Tools"));
}

TEST_F(CheatPopupTest, TheReplayCheatsAreInvokedToo) {
    using namespace Brasswick::OrvelFramework::ReplayInputsSystem;
    cheatsServer.Route(kApi + std::string("/macros/7"), R"({"success":1,"message":{"macro":"Wait 60"}})");
    StartTool("Cheats");

    Invoke("StartRecordingInputs");
    Step(1);
    EXPECT_TRUE(WriteReplayInputs::Instance()->isWriting());
    Invoke("CancelRecording");
    EXPECT_FALSE(WriteReplayInputs::Instance()->isWriting());
    Invoke("ExecuteMacro", {{"macro", "Wait 60"}});
    EXPECT_TRUE(ReadReplayInputs::Instance()->IsReading());
    // Stopping ends a macro that is being played back, not only a recording.
    Invoke("StopRecordingAndUpload");
    EXPECT_FALSE(ReadReplayInputs::Instance()->IsReading());
    Invoke("DownloadAndExecuteMacro", {{"idMacro", "7"}});
    EXPECT_TRUE(ReadReplayInputs::Instance()->IsReading());
}

TEST_F(CheatPopupTest, ADeviceSubscribesAndIsVerified) {
    cheatsServer.Route(kApi + std::string("/devices"), R"({"success":1,"message":"Check your mail"})");
    cheatsServer.Route(kApi + std::string("/verifyDevice"), R"({"success":0,"message":"Too late"})");
    StartTool("Cheats");

    // Each of the three is refused on the device, with an error and a toast but no request: a
    // malformed name, a key one digit short, and a key of six characters of which one is no digit.
    Invoke("SubscribeUser", {{"email", "a..b"}});
    Invoke("VerifyUser", {{"key", "12345"}});
    Invoke("DownloadSnapshot", {{"key", "12345x"}});
    EXPECT_EQ(errors.Take().size(), 3u);
    EXPECT_EQ(Toasts().size(), 3u);
    EXPECT_TRUE(cheatsServer.Requests().empty());

    Invoke("SubscribeUser", {{"email", "Ana"}});
    Invoke("VerifyUser", {{"key", "123456"}});
    Invoke("RunCheat", {{"cheat", "any"}});
    const auto requests = cheatsServer.Requests();
    EXPECT_EQ(requests.at(0).fields.at("mailAddress"), "ana@brasswick.example");
    EXPECT_EQ(requests.at(1).fields.at("key"), "123456");
    EXPECT_THAT(requests.at(2).target, HasSubstr("?dui="));
    EXPECT_THAT(Toasts(), ElementsAre("SubscribeMe: Check your mail", "VerifyMeError: Not subscribed (Too late)"));
}

TEST_F(CheatPopupTest, ALongRefusalIsToldAndLoggedByItsStart) {
    const std::string rant(1'000'000, 'x');
    cheatsServer.Route(kApi + std::string("/devices"), R"({"success":0,"message":")" + rant + R"("})");
    StartTool("Cheats");
    std::vector<std::string> lines;
    // Declared after `lines`, which it captures by reference, so that it is destroyed first.
    const engine::log::Listener listener([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });

    Invoke("SubscribeUser", {{"email", "Ana"}});
    // The quote is the first 100 bytes and the full size. The whole toast comes to 149 bytes,
    // which is why 200 is enough as a bound for the log lines.
    EXPECT_THAT(Toasts(), ElementsAre("SubscribeMe: Not subscribed (" + rant.substr(0, 100) + "... (1000000 bytes))"));
    EXPECT_THAT(lines, Each(SizeIs(Lt(200))));
}

// Every text that a server sends may be of any length; what the log and the toasts quote of it is its start.
TEST_F(CheatPopupTest, EveryLongServerTextIsLoggedAndToldByItsStartCutBetweenLetters) {
    // The three letters take 2, 3 and 4 bytes, nine together. A blunt cut after 100 bytes would
    // fall one byte into an "é", because 11 times 9 is 99.
    std::string rant;
    while (rant.size() < 300'000) rant += "é卵🥚";
    const std::string accepted = R"({"success":1,"message":")" + rant + R"("})";
    const std::string wrongType = R"({"success":")" + rant + R"("})";
    const std::string unterminated = R"({"success":1,"message":")" + rant;
    const struct {
        std::string path;
        std::string reply;
        std::function<void()> ask;
    } cases[]{
        {"/devices", accepted, [] { CheatsManager::SubscribeMe("ana@brasswick.example", false); }},
        {"/devices", wrongType, [] { CheatsManager::SubscribeMe("ana@brasswick.example", false); }},
        {"/verifyDevice", unterminated, [] { CheatsManager::VerifyMe("123456", {}, {}); }},
        {"/macros", wrongType, [] { CheatsManager::UploadMacro("m", "", "Wait 1", {}, [](int) {}); }},
        {"/macros/7", unterminated, [] { CheatsManager::DownloadMacro(7, [](const auto&) {}); }},
    };
    StartTool("Cheats");
    std::vector<std::string> lines;
    const engine::log::Listener listener([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    for (const auto& [path, reply, ask] : cases) {
        SCOPED_TRACE(path);
        cheatsServer.Route(kApi + path, reply);
        const std::size_t asked = cheatsServer.Requests().size();
        ask();
        Step(1);
        // Shows that the case reached the server; without a request the checks on length below
        // would hold for nothing.
        EXPECT_EQ(cheatsServer.Requests().size(), asked + 1);
    }
    errors.Take();
    std::vector<std::string> told = Toasts();
    EXPECT_THAT(told, SizeIs(3));
    told.insert(told.end(), lines.begin(), lines.end());
    for (const std::string& text : told) {
        EXPECT_LT(text.size(), 300u) << text.substr(0, 300);
        // Decoding turns the remains of a split letter into U+FFFD, so its absence shows that the
        // cut fell between letters.
        EXPECT_THAT(engine::ToCodePoints(text), Not(Contains(U'\uFFFD'))) << text.substr(0, 300);
    }
}

TEST_F(CheatPopupTest, OptingOutOfAdsClosesTheGame) {
    StartTool("Cheats");
    Invoke("OpenCCPAPopup");
    Tap("ReturntoSettings");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs().GetInt("CCPAOut", -1), 0);

    Invoke("OpenGDPRPopup");
    Tap("OptOut");
    EXPECT_EQ(Prefs().GetInt("GDPROut"), 1);
    Tap("DeviceSheets/Ok");
    EXPECT_TRUE(game->HasEnded());
}

TEST_F(CheatPopupTest, SavingCoversTheOpenCollectionAndRefusesWhatDoesNotParse) {
    StartTool("Variables");
    Tap("Variables/Inventory");
    // Typed but not saved. The edit is left behind in its collection, and Tokens still reads 25
    // after the refused save below.
    Fill("Tokens/Value", "40");
    Tap("Variables/Return");
    Tap("Variables/Progress");
    Fill("Level/Value", "9");
    Fill("Experience/Value", "-");
    Tap("Variables/Save");
    EXPECT_EQ(TextAt("CheatsPopup/Result"), "Cheat Result: Invalid value for Experience");
    EXPECT_EQ(Variable("Progress:Experience"), "0");
    EXPECT_EQ(Variable("Inventory:Tokens"), "25");

    // Tapping the mark of an edited variable drops the edit, and the field shows the stored 0
    // again. Without this the next save would be refused too.
    Tap("Experience/Edited");
    EXPECT_EQ(TextAt("Experience/Value/Text"), "0");
    Tap("CheatsPopup/Close");
    CheatsManager::OfRoot().OpenCheatsMenu();
    Step(1);
    OpenTool("Variables");
    Tap("Variables/Save");

    Restart();
    EXPECT_EQ(Variable("Progress:Level"), "9");
    // Tokens was 25 after the first save, so the 40 comes from the second: an edit outlives
    // leaving its collection and closing the popup.
    EXPECT_EQ(Variable("Inventory:Tokens"), "40");
}

TEST_F(CheatPopupTest, EachTypeOfVariableHasItsEditor) {
    StartTool("Variables");
    SetVariable("User:Date", "2024-03-05 07:04:09.0050000");
    SetVariable("User:Days", "many");

    // Matches the whole path regardless of case, so both "User:Date" and "User:Days" stay listed.
    Fill("Variables/Filter", "user:da");
    Fill("Date/Seconds", "7");
    Tap("Date/PickDate");
    Tap("Picker/Day/Up");
    Tap("Picker/Ok");
    Tap("Date/Header");
    Tap("Date/Copy");
    // Day 5 went up to 6 and second 9 became 7. The text has no leading zeros and no trailing ones
    // in the fraction, and it shows the edit before anything is saved.
    EXPECT_EQ(platform::Clipboard().Text(), "2024-3-6 7:4:7.005");
    EXPECT_EQ(TextAt("Days/Value/Text"), "many");

    Fill("Variables/Filter", "istester");
    Tap("IsTester/Value");
    Fill("Variables/Filter", "profile");
    EXPECT_EQ(TextAt("Profile/Value/Text"), Variable("User:Profile"));
    platform::Clipboard().SetText(R"({"nickname":"Bo"})");
    Tap("Profile/Header");
    Tap("Profile/Paste");
    // One save stores all three edits, though each was made under a different filter.
    Tap("Variables/Save");

    EXPECT_EQ(Variable("User:Date"), "2024-3-6 7:4:7.005");
    EXPECT_EQ(Variable("User:IsTester"), "True");
    EXPECT_EQ(Variable("User:Profile"), R"({"nickname":"Bo"})");
}

TEST_F(CheatPopupTest, TheClockIsShiftedAndTheGameReloaded) {
    StartTool("Time");
    Fill("Time/Days", "-1");
    Fill("Time/Hours", "3");
    Tap("Time/Overwrite");
    EXPECT_EQ(TextAt("Current/Text"), "Current: 01/03/2027 10:00 AM");
    // One day back and three hours on make -21 hours: from 10:00 on 1 March to 13:00 on 28
    // February.
    EXPECT_EQ(TextAt("Overwritten/Text"), "Overwritten: 28/02/2027 01:00 PM");
    // As a shift this is out of range, so the -21 hours set before must stand.
    Fill("Time/Days", "2000000000");
    Tap("Time/Overwrite");
    EXPECT_EQ(NTimeManager::OverwrittenTime().TotalHours(), -21);

    Tap("ShowClock");
    Fill("ClockOverlay/Hours", "25");
    Tap("ClockOverlay/Set");
    // 25 hours are one day and one hour. The overlay replaces the shift instead of adding to it;
    // added to -21, it would read four hours.
    EXPECT_THAT(TextAt("ClockOverlay/Reading"), HasSubstr("(+1.01:00:00)"));
    Tap("ShowClock");
    Tap("Time/Reset");
    EXPECT_EQ(NTimeManager::OverwrittenTime().Ticks(), 0);
    EXPECT_FALSE(CanTap("ClockOverlay/Set"));

    const Ref<engine::Scene> before = engine::scenes::Active();
    Tap("Time/Reload");
    // The reference empties once its scene is destroyed, which proves a real reload. The popup
    // outlives it and reports the result.
    EXPECT_FALSE(before);
    EXPECT_EQ(TextAt("CheatsPopup/Result"), "Cheat Result: Scene Reloaded");
    Tap("CheatsPopup/Close");
    EnterMachine();
    EXPECT_TRUE(CanTap("GrabButton"));
}

TEST_F(CheatPopupTest, ADebugRowMarksHowItsActionEnded) {
    StartWith(Connected());
    const auto popup = PopupManager::Find<PopupDebugController>("PopupDebug");
    popup->ShowPopup();
    const auto row = Template("UI/DebugItem").Instantiate<DebugItem>(*popup->Success->Parent());

    row->Init({"Fails", "", [] { throw std::runtime_error("no"); }});
    Tap("DebugItem/Header");
    EXPECT_TRUE(popup->Error->IsActive());
    EXPECT_FALSE(popup->Success->IsActive());
    // The same row is given a new action, so the success mark must come on although the last run
    // failed.
    row->Init({"Works", "", [] {}});
    Tap("DebugItem/Header");
    EXPECT_TRUE(popup->Success->IsActive());
}

TEST_F(CheatPopupTest, ATouchMarkerNamesItsPlaceAndFades) {
    StartWith(Connected());
    const Ref<PointerInput> overlay = PointerInput::Instance();
    const auto marker = overlay->CrossPointer.Instantiate<TouchPoint>(*overlay->GetNode().Parent());

    marker->SetPoint(270, 480, {282.5f, 440}, false);
    Step(0.1);
    // The marker shows the distance between its two points: 282.5 - 270 is 12.5 and 440 - 480 is
    // -40.
    EXPECT_THAT(VisibleTexts(), Contains("12.5 X -40"));
    marker->Desapair();
    Step(0.2);
    EXPECT_EQ(marker->CanvasG->alpha, 0);
}

TEST_F(CheatPopupTest, DebugOnlyThingsStartHiddenAndTheGamesPagesOpenWithoutTheMinorsQuestion) {
    StartWith(Connected().Pref("CEMS", R"({"ñunlocktool":1})").Pref("PlayerAge", 15));
    const auto hidden = engine::scenes::FindAll<HideIfNotInDebugMode>(Search::IncludeInactive);
    // With nothing found, the loop below would pass without checking anything.
    ASSERT_THAT(hidden, Not(IsEmpty()));
    for (const Ref<HideIfNotInDebugMode>& thing : hidden) EXPECT_FALSE(thing->GetNode().IsActive());

    CheatsManager::OfRoot().OpenCheatsMenu();
    Step(1);
    OpenTool("Links");
    Tap("Links/StorePage");
    Tap("Links/PrivacyPage");
    EXPECT_THAT(platform::Calls().Take(platform::CallKind::Link),
                ElementsAre("https://store.example/tumbletta", HasSubstr("privacy")));
    EXPECT_FALSE(IsOpen("OutOfAppPopup"));
}

}  // namespace
