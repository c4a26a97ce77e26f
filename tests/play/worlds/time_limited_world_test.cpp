/*
 * Follows a world that can be unlocked only within a window of time: its countdown, its popup, its
 * stickers and the notice once the time is over. The window is written into the game's data before
 * the start, and the simulated clock is then stepped, skipped or advanced across its edges. One
 * parameterised test repeats the layout check of the notice for thirteen languages. The last test
 * calls the date comparison of the yearly special worlds directly, without starting a game.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "platform/desktop/simulated_clock.h"
#include "play/worlds/worlds_test_support.h"
#include "progression/machines/machine_manager.h"
#include "progression/machines/popup_world_locked_controller.h"
#include "screens/special_worlds/special_world_notification.h"

using namespace testing;

namespace {

// The game starts at 10:00 on that day.
Profile WithSecondWorldOpen(std::string from, std::string until) {
    // Writes the window into the second row of the machines, MACHINE_0002. Both arguments are
    // times of day as hh:mm:ss, appended to the fixed date.
    return Profile().TutorialDone().Data([=](engine::Json& data) {
        engine::Json& world = data["Areas"]["Machine"][1];
        world["timeLimitedStart"] = "2027-03-01T" + from;
        world["timeLimitedEnd"] = "2027-03-01T" + until;
    });
}

using TimeLimitedWorldTest = WorldsPlayTest;

// Its popup, left open, follows the world's time as it begins and ends.
TEST_F(TimeLimitedWorldTest, CountsDownToItsStartThenToItsEndAndIsSoldOnlyInBetween) {
    // The world opens one minute after the start of the game and stays open for 30 seconds.
    StartWith(WithSecondWorldOpen("10:01:00", "10:01:30").Toys(2, 1).Gems(500));
    OpenWorlds();
    Page("NextWorld");
    EXPECT_EQ(TextAt("Countdown/Title"), "STARTS IN:");
    // Less than a minute is left, hence 00 in front. The dot in the pattern accepts whatever
    // separator is shown.
    EXPECT_THAT(TextAt("Countdown/Time"), MatchesRegex("00.[0-5][0-9]"));
    Tap("Go");
    const std::string before = TextAt("PopupWorldLocked/Description");
    EXPECT_FALSE(CanTap("Buy"));

    WaitUntil([] { return TextAt("Countdown/Title") == "TIME LEFT:"; }, 60);
    // Gives the popup a moment to follow the countdown, which has just changed.
    Step(0.1);
    EXPECT_TRUE(CanTap("Buy"));
    EXPECT_FALSE(CanTap("Gotcha"));
    EXPECT_NE(TextAt("PopupWorldLocked/Description"), before);

    // A press in the very frame in which the time runs out, before the popup has hidden its Buy button.
    auto& clock = platform::Get<platform::SimulatedClock>();
    // Advances by exactly the time left and steps no frame, so the screen still shows the state
    // from before the end.
    clock.Advance(
        (MachineManager::Instance()->GetMachine("MACHINE_0002")->timeLimitedEndParsed() - platform::Clock().Now())
            .TotalSeconds());
    // If the button were gone already, the refusal below would prove nothing about a late press.
    ASSERT_TRUE(CanTap("Buy"));
    // Called directly, so that no frame runs between the end of the time and the press. The price
    // must not be taken and the world must stay locked.
    engine::scenes::FindFirst<PopupWorldLockedController>()->UnlockWorld();
    EXPECT_EQ(Player().premiumCurrency, 500);
    EXPECT_FALSE(PlayerManager::Instance()->IsMachineUnlocked("MACHINE_0002"));

    WaitUntil([] { return Shows("WorldSelectUI/Ended"); }, 1);
    Step(0.1);
    EXPECT_FALSE(Shows("WorldSelectUI/Countdown"));
    EXPECT_FALSE(CanTap("Buy"));
    EXPECT_EQ(TextAt("PopupWorldLocked/Description"),
              "Time is over for Museum of Oddities. It can no longer be unlocked.");
    Tap("Gotcha");
    EXPECT_EQ(Player().premiumCurrency, 500);
    EXPECT_TRUE(CanTap("LockedGo"));
    EXPECT_FALSE(CanTap("Go"));
}

TEST_F(TimeLimitedWorldTest, ItsIconLeadsToItsPageAndIsAnnouncedWithABadge) {
    // 10:00 lies between 09:00 and 12:00, so the world is open from the start.
    StartWith(WithSecondWorldOpen("09:00:00", "12:00:00").Toys(1, 40));
    EXPECT_TRUE(Shows("MenuButton/Notify/Badge"));
    Tap("NewTimeLimitedWorld");
    WaitForScene("WorldSelectorScene");
    EXPECT_EQ(TextAt("Countdown/Title"), "TIME LEFT:");

    Page("PreviousWorld");
    EXPECT_FALSE(Shows("WorldSelectUI/Countdown"));
    Tap("Go");
    WaitForScene("MainScene");
    Tap("RightRail/TimeLimitedWorld");
    WaitForScene("WorldSelectorScene");
    // The first world was on display before, so the icon itself must have switched to the second.
    EXPECT_EQ(PlayerManager::Instance()->GetCurrentMachineToDisplay(), "MACHINE_0002");
}

TEST_F(TimeLimitedWorldTest, WhenItsStickerRunsOutItsPageSaysSoEvenToAPlayerWithNoneOfItsToys) {
    StartWith(WithSecondWorldOpen("09:00:00", "10:10:00"));
    EXPECT_TRUE(CanTap("RightRail/TimeLimitedWorld"));
    EXPECT_THAT(PicturesUnder("RightRail"), Contains(EndsWith("sticker")).Times(1));
    // 10:00 plus 600 seconds is 10:10, the end of the window. The scene then changes without a
    // tap.
    Skip(600);
    WaitForScene("WorldSelectorScene");
    EXPECT_TRUE(Shows("WorldSelectUI/Ended"));
    EXPECT_THAT(PicturesUnder("Wheel"), Contains("machine_0002/island_locked"));
    Page("PreviousWorld");
    EXPECT_THAT(PicturesUnder("Wheel"), Contains("machine_0005/island_locked"));
}

TEST_F(TimeLimitedWorldTest, AWorldWhoseTimeIsOverSaysSoWhetherOrNotTheWorldBeforeItIsOpen) {
    const struct {
        // pages counts the turns of NextWorld and does not follow from the world's number: world 5
        // is three turns away.
        int world, pages;
        const char* name;
    } cases[]{{2, 1, "Museum of Oddities"}, {5, 3, "Old School"}};
    for (const auto& [world, pages, name] : cases) {
        SCOPED_TRACE(name);
        StartWith(Profile().TutorialDone().Toys(world, 1).Data([world](engine::Json& data) {
            // The row is looked up by id, such as MACHINE_0005 for 5, and not by position. Both
            // dates lie before the day on which the game starts, so the time is over from the
            // beginning.
            for (engine::Json& row : data["Areas"]["Machine"]) {
                if (row["id"] != fmt::format("MACHINE_{:04}", world)) continue;
                row["timeLimitedStart"] = "2027-02-01T10:00:00";
                row["timeLimitedEnd"] = "2027-02-08T10:00:00";
            }
        }));
        OpenWorlds();
        Page("NextWorld", pages);
        ASSERT_EQ(WorldName(), name);
        EXPECT_EQ(TextAt("Ended/Text"), "This world's time is over");
        // Takes whichever of the two buttons is offered; both must lead to the same description.
        Tap(CanTap("LockedGo") ? "LockedGo" : "Go");
        EXPECT_EQ(TextAt("PopupWorldLocked/Description"),
                  fmt::format("Time is over for {}. It can no longer be unlocked.", name));
    }
}

class TimeOverNoticeTest : public WorldsPlayTest, public WithParamInterface<const char*> {};

// It stands under the world's sign, beside the heroine who hangs to the right, and wraps before it runs under her.
TEST_P(TimeOverNoticeTest, SaysItAllInReadableLettersAndKeepsClearOfTheHeroineIn) {
    // Has to be set before StartWith(), so that the game comes up in this language.
    options.language = GetParam();
    StartWith(WithSecondWorldOpen("08:00:00", "09:00:00").Toys(2, 1));
    OpenWorlds();
    Page("NextWorld");
    const auto texts = drive::Texts();
    // Searches the full list because overflow and size are needed besides the text. The result
    // points into texts, which must therefore stay alive.
    const auto notice =
        std::ranges::find_if(texts, [](const auto& shown) { return drive::PathMatches(shown.path, "Ended/Text"); });
    ASSERT_NE(notice, texts.end());
    EXPECT_FALSE(notice->overflow) << notice->text;
    // The limit lies just under 14, so a size of 14 that scaling has rounded slightly down still
    // passes.
    EXPECT_GE(notice->size, 13.95f) << notice->text;
    EXPECT_LT(PicturedArea("WorldSelectUI/Ended").max.x, PicturedArea("Heroine/View").min.x);
}

// The entries are both the language to start in and the name of the test. GoogleTest accepts
// letters, digits and underscores there, so a new entry must have no spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Languages, TimeOverNoticeTest,
                         Values("English", "Spanish", "French", "Portuguese", "Russian", "ChineseSimplified",
                                "ChineseTraditional", "Japanese", "German", "Italian", "Korean", "Thai", "Malay"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(TimeLimitedWorldTest, EachOpenWorldHasItsOwnSticker) {
    StartWith(WithSecondWorldOpen("09:00:00", "12:00:00").Data([](engine::Json& data) {
        engine::Json& worlds = data["Areas"]["Machine"];
        // Copies the window of the second world to the third, which relies on the profile applying
        // its edits in the order in which they were added.
        for (const char* field : {"timeLimitedStart", "timeLimitedEnd"}) worlds[2][field] = worlds[1][field];
    }));
    EXPECT_THAT(PicturesUnder("RightRail"), IsSupersetOf({"machine_0002/sticker", "machine_0003/sticker"}));
}

TEST(SpecialDateWindow, MayCrossNewYearAndNameALeapDay) {
    // The last value marks a date that returns every year, so the year 1 plays no part.
    const auto yearly = [](int day, int month) { return specialDateTime{day, month, 1, true}; };
    // Both ends are midnights and both are excluded: from 1 to 10 June, 1 June 00:00 and 10 June
    // 00:00 are out while 9 June 23:59 is in. A start later in the year than the end crosses New
    // Year: 20 December to 6 January holds 24 December and 5 January, but not 1 July.
    const struct {
        specialDateTime start, end;
        engine::DateTime now;
        bool within;
    } cases[]{
        {yearly(1, 6), yearly(10, 6), {2031, 6, 1}, false},
        {yearly(1, 6), yearly(10, 6), {2031, 6, 9, 23, 59}, true},
        {yearly(1, 6), yearly(10, 6), {2031, 6, 10}, false},
        {yearly(20, 12), yearly(6, 1), {2027, 12, 24}, true},
        {yearly(20, 12), yearly(6, 1), {2028, 1, 5}, true},
        {yearly(20, 12), yearly(6, 1), {2028, 7, 1}, false},
        {yearly(20, 2), yearly(29, 2), {2027, 2, 28, 12}, true},
        {yearly(29, 2), yearly(1, 3), {2028, 2, 29, 12}, true},
        {yearly(29, 2), yearly(1, 3), {2027, 8, 1}, false},
        {{1, 6, 2027}, {10, 6, 2027}, {2028, 6, 5}, false},
    };
    // A window may end on 29 February in a year that has none, and still holds 28 February 2027.
    // Dates without the yearly mark do not return: June 2027 does not match June 2028.
    for (const auto& [start, end, now, within] : cases)
        EXPECT_EQ(SpecialWorldNotification::IsWithin(start, end, now), within) << now.ToIso();
}

}  // namespace
