/*
 * Plays the world select screen with taps, swipes and stepped time, then checks both what can be
 * seen or heard and what the player's record holds. Tests build a profile with StartWith, enter
 * WorldSelectorScene through OpenWorlds or another button, and turn the wheel with Page, which
 * waits for the motion. Values in options are set before the StartWith or Restart that is to use
 * them. Restart is also how the tests tell saved progress from what was merely on the screen.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "foundation/data/dao.h"
#include "play/worlds/worlds_test_support.h"
#include "screens/worlds/world_display_controller.h"
#include "services/audio/audio_manager.h"
#include "services/localization/localization_manager.h"
#include "ui/badges/notification_button_manager.h"

using namespace testing;

namespace {

// A threshold and not the exact cutoff: any value below it counts as muffled, so the filter may be
// tuned on either side without breaking the tests.
constexpr float kMuffledBelowHertz = 2000;

class WorldSelectTest : public WorldsPlayTest {
protected:
    static bool IsMusicMuffled() { return AudioManager::Instance()->MusicSource->lowPassCutoff < kMuffledBelowHertz; }
    static float HeroineHeight() { return engine::scenes::Find("Heroine/View")->WorldPosition().y; }

    // Lets the unlock play out, insists that at least one popup came of it, then closes them one
    // by one. A failed ASSERT leaves only this helper, and the calling test goes on.
    void CollectRewards() {
        Step(kUnlockSeconds);
        ASSERT_THAT(OpenPopups(), Not(IsEmpty()));
        // Page gives the next popup 0.3 seconds to open before the list is read again. The limit
        // of 20 ends the loop if a popup refuses to close.
        for (int i = 0; i < 20 && !OpenPopups().empty(); ++i) Page("Close");
    }
};

TEST_F(WorldSelectTest, TheWheelPagesThroughFiveWorldsAndMufflesTheLockedOnes) {
    StartWith(Profile().TutorialDone().Toys(1, 5));
    OpenWorlds();
    EXPECT_EQ(TextAt("Collection/Count"), "5/100");
    // The wheel opens at world 1, and world 4 stands before it, so one swipe back reaches the
    // start of the list walked below.
    SwipeRight();

    std::set<std::string> names;
    for (const int world : {4, 1, 2, 3, 5}) {
        SCOPED_TRACE(world);
        const std::string art = fmt::format("machine_000{}/", world);
        // Just one machine picture may be active, so the neighbours must be gone by the time the
        // wheel rests.
        EXPECT_THAT(PicturesUnder("Wheel"), Contains(StartsWith("machine_")).Times(1));
        EXPECT_THAT(PicturesUnder("Wheel"), Contains(art + (world == 1 ? "island" : "island_locked")));
        EXPECT_THAT(PicturesUnder("Backgrounds"), AllOf(Contains(art + "page"), Contains(EndsWith("page")).Times(1)));
        // Take hands over what was played since the last Take, so back() is the music of the world
        // just reached.
        EXPECT_THAT(engine::audio::Played().music.Take().back(), EndsWith(fmt::format("world_{}", world)));
        EXPECT_EQ(IsMusicMuffled(), world != 1);
        names.insert(WorldName());
        // Worlds 4 and 2 are left by a swipe, worlds 1, 3 and 5 by the arrow, so both ways of
        // paging are covered in one pass.
        world % 2 == 0 ? SwipeLeft() : Page("NextWorld");
    }
    // The set drops duplicates, so a size of five means that no two worlds share a name.
    EXPECT_EQ(names.size(), 5u);
    // The last pass tapped the arrow on world 5, the end of the list. The wheel must not wrap
    // round, and no new music may start.
    EXPECT_EQ(PlayerManager::Instance()->GetCurrentMachineToDisplay(), "MACHINE_0005");
    EXPECT_THAT(engine::audio::Played().music.Take(), IsEmpty());
}

// World 2 asks for 40 toys and world 3 for 160. With world 2 still locked, world 3 can't be bought
// even with 1000 gems in hand.
TEST_F(WorldSelectTest, ALockedWorldNamesItsTermsAndTheHeroineMakesWay) {
    StartWith(Profile().TutorialDone().Toys(1, 5).Gems(1000));
    OpenWorlds();
    // Taken before any popup opens, as the height to which she must return.
    const float stance = HeroineHeight();
    Page("NextWorld");
    const std::string second = WorldName();
    EXPECT_EQ(TextAt("ToysRequired/Count"), "5/40");
    Page("NextWorld");

    Page("LockedGo");
    EXPECT_THAT(TextAt("PopupWorldLocked/Description"), HasSubstr("You must unlock " + second));
    EXPECT_FALSE(CanTap("Buy"));
    EXPECT_GT(HeroineHeight(), 6.5f);
    // A swipe to the left would normally bring the next world. Under an open popup it must do
    // nothing, which the unchanged 5/160 proves.
    SwipeLeft();
    Page("Gotcha");
    EXPECT_EQ(TextAt("ToysRequired/Count"), "5/160");
    EXPECT_FLOAT_EQ(HeroineHeight(), stance);
}

TEST_F(WorldSelectTest, ToysUnlockAWorldWhosePrizeIsPaidOnceAndWhoseMachineAppears) {
    StartWith(Profile().TutorialDone().Toys(1, 39).Gems(0));
    // The fortieth toy: 39 from the profile and this one meet the 40 that world 2 asks for.
    PlayerManager::Instance()->GrantItem("TOY_1039");
    EXPECT_TRUE(Shows("WorldsButton/Notify/Badge"));
    Tap("MenuButton");
    // This way in goes through the menu and not the button with the badge, yet the notice must be
    // cleared all the same. The wheel then opens on world 2 without any paging.
    Tap("MenuWorlds");
    WaitForScene("WorldSelectorScene");
    EXPECT_FALSE(NotificationButtonManager::Instance()->HasBeenNotified(NotifyButtons::WORLD));
    EXPECT_THAT(PicturesUnder("Wheel"), Contains("machine_0002/island_locked"));
    EXPECT_THAT(PicturesUnder("Backgrounds"), Contains("machine_0002/page"));
    // Enough toys only allow the unlock. Until the player taps Unlock, the world stays locked and
    // can't be entered.
    EXPECT_FALSE(CanTap("Go"));

    // The second Unlock and the arrow arrive while the first is still being played out. They must
    // neither pay the prize again, hence 10 gems and not 20, nor turn the wheel away from world 2.
    Tap("Unlock");
    Tap("Unlock");
    Tap("NextWorld");
    CollectRewards();
    EXPECT_EQ(Player().premiumCurrency, 10);
    EXPECT_THAT(PicturesUnder("Wheel"), Contains("machine_0002/island"));
    EXPECT_FALSE(IsMusicMuffled());
    EXPECT_FALSE(CanTap("Unlock"));

    Tap("Go");
    // The scene doesn't change on the tap itself, so the old one must still be active here.
    EXPECT_EQ(drive::ActiveScene(), "WorldSelectorScene");
    WaitForScene("MainScene");
    Step(3);
    EXPECT_THAT(PicturesUnder("/Machine"), Contains("machine_0002/frame"));
    EXPECT_THAT(PicturesUnder("Game Views"), Contains(StartsWith("machine_0002/egg_")));
    EXPECT_THAT(engine::audio::Played().music.Take().back(), EndsWith("world_2"));

    // A fresh start shows that the unlock and the chosen machine were saved, and that the prize
    // isn't paid a second time.
    Restart();
    OpenWorlds();
    EXPECT_TRUE(CanTap("Go"));
    EXPECT_EQ(Player().currentMachine, "MACHINE_0002");
    EXPECT_EQ(Player().premiumCurrency, 10);
}

// World 4 costs 250 gems, so 249 is one short. The first Buy must spend nothing and open the store
// above the popup.
TEST_F(WorldSelectTest, GemsBuyTheFirstWorldOfTheList) {
    StartWith(Profile().TutorialDone().Gems(249));
    OpenWorlds();
    Page("PreviousWorld");
    EXPECT_THAT(VisibleTexts(), Contains("Unlock with Gems"));
    Tap("Go");
    EXPECT_THAT(TextAt("PopupWorldLocked/Description"), EndsWith("now with gems."));
    Tap("Buy");
    EXPECT_THAT(Player().machinesUnlocked, IsEmpty());
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupWorldLocked", "PopupStore"));
    Back();

    // 249 + 2 - 250 leaves 1 gem. This world's prize is 5 tickets, so it doesn't disturb that sum.
    PlayerManager::Instance()->GiveGems(2);
    Tap("PopupWorldLocked/Buy");
    Step(1);
    // The purchase is still being celebrated after a second, and the heroine must stay out of the
    // way until then.
    EXPECT_GT(HeroineHeight(), 6.5f);
    CollectRewards();
    EXPECT_EQ(Player().premiumCurrency, 1);
    EXPECT_EQ(PlayerManager::Instance()->GetInGameCurrencyAmount("tickets"), 5);
    Tap("Go");
    WaitForScene("MainScene");
    EXPECT_EQ(Player().currentMachine, "MACHINE_0004");
}

TEST_F(WorldSelectTest, InMayAButtonLeadsToTheSaleOnceADay) {
    options.now = "2027-05-05T10:00:00-06:00";
    StartWith(Profile().TutorialDone().Gems(30));
    Tap("WorldSale");
    WaitForScene("WorldSelectorScene");
    Restart();
    // Gives the button time to appear, so that its absence isn't just a matter of looking too
    // early.
    Step(2);
    EXPECT_FALSE(CanTap("WorldSale"));

    // Moves the clock on by 86400 seconds, into the next day of May, when the button is offered
    // again.
    Restart(24 * 60 * 60);
    Tap("WorldSale");
    WaitForScene("WorldSelectorScene");
    EXPECT_FALSE(CanTap("Go"));
    Tap("Sale");
    // The dots of the pattern stand for any text, so the wording may change as long as the sale
    // price comes before the full one. The 30 gems of the profile pay it exactly.
    EXPECT_THAT(TextAt("PopupWorldLocked/Description"), ContainsRegex("is locked\\. .* for 30 gems.* is 250 gems"));
    Tap("Buy");
    EXPECT_EQ(Player().premiumCurrency, 0);
    EXPECT_THAT(Player().machinesUnlocked, ElementsAre("MACHINE_0004"));
}

// The sale's sticker sits on the rail at the cabinet's rim, and pulses; neither it nor its caption may reach beyond.
TEST_F(WorldSelectTest, TheSalesCaptionStaysOnItsBadgeAndTheRailInEveryLanguageThroughoutItsPulse) {
    options.now = "2027-05-05T10:00:00-06:00";
    StartWith(Profile().TutorialDone());
    const Node& sale = *engine::scenes::Find("WorldSale");
    // Finds the first entry with a matching path, or gives a default one if there is none. It
    // returns a copy, which stays valid after the list passed in is gone.
    const auto shown = [](const auto& all, const std::string& path) {
        const auto found =
            std::ranges::find_if(all, [&](const auto& each) { return drive::PathMatches(each.path, path); });
        return found == all.end() ? std::ranges::range_value_t<decltype(all)>{} : *found;
    };
    const float railsEdge = shown(drive::Controls(), "RightRail/WorldsButton").rect.max.x;
    for (const Languages& language : DAO::Data().Parameters.Languages) {
        SCOPED_TRACE(language.localization);
        LocalizationManager::Instance()->ChangeLanguage(language.localization);
        float largest = 0;
        // 40 frames of 1/30 second watch about 1.3 seconds of the pulse for each language.
        for (int frame = 0; frame < 40; ++frame) {
            Step(1.0 / 30);
            largest = std::max(largest, sale.Scale().x);
            const Rect badge = shown(drive::Controls(), "WorldSale").rect;
            const drive::ShownText caption = shown(drive::Texts(), "WorldSale/Label");
            ASSERT_FALSE(caption.overflow || caption.missesGlyphs) << caption.text;
            // Two opposite corners suffice, because a rectangle that holds both holds all the
            // letters between them.
            ASSERT_TRUE(badge.Contains(caption.letters.min) && badge.Contains(caption.letters.max))
                << caption.text << " at a scale of " << sale.Scale().x;
            ASSERT_LT(badge.max.x, railsEdge + 0.5f) << "at a scale of " << sale.Scale().x;
        }
        // Proves that the badge was measured near its largest. Otherwise the checks above could
        // pass on a badge that never grew.
        EXPECT_GT(largest, 1.049f);
    }
}

// A player who can pay the sale's price but not the full one sees the tint change as well as the price.
TEST_F(WorldSelectTest, TheSaleEndsAtMidnightEvenWithItsPopupOpen) {
    // Two minutes before the end of May. The 150 seconds stepped below carry the clock past
    // midnight while the popup stays open.
    options.now = "2027-05-31T23:58:00-06:00";
    StartWith(Profile().TutorialDone().Gems(249));
    OpenWorlds();
    Page("PreviousWorld");
    Tap("Sale");
    // The last argument is the gems held: 249 cover 30 but not 250, so the same purse is enough
    // before midnight and too small after it.
    ExpectPriceOnShow("PopupWorldLocked/Buy/Amount", 30, 249);
    Step(150);
    ExpectPriceOnShow("PopupWorldLocked/Buy/Amount", 250, 249);
    EXPECT_THAT(TextAt("PopupWorldLocked/Description"), Not(HasSubstr("30 gems")));

    PlayerManager::Instance()->GiveGems(1);
    ExpectPriceOnShow("PopupWorldLocked/Buy/Amount", 250, 250);
    Tap("Buy");
    EXPECT_EQ(Player().premiumCurrency, 0);
}

TEST_F(WorldSelectTest, TheTestersUnlockAnimationsChangeOnlyTheLook) {
    StartWith(Profile().TutorialDone());
    OpenWorlds();
    Page("NextWorld");
    const auto island = engine::scenes::FindFirst<WorldDisplayController>();
    island->DebugUnlockWithFanfare();
    Step(kUnlockSeconds);
    EXPECT_THAT(PicturesUnder("Wheel"), Contains("machine_0002/island"));
    // A second call puts the locked picture back at once, hence no Step before the check.
    island->DebugUnlockWithFanfare();
    EXPECT_THAT(PicturesUnder("Wheel"), Contains("machine_0002/island_locked"));

    bool finished = false;
    island->DoFlashyAnimation([&] { finished = true; });
    // The callback writes to a local variable by reference, so the test must not go on before it
    // has run.
    WaitUntil([&] { return finished; }, kUnlockSeconds);
    EXPECT_THAT(PicturesUnder("Wheel"), Contains("machine_0002/island"));
    EXPECT_THAT(Player().machinesUnlocked, IsEmpty());
}

TEST_F(WorldSelectTest, HastyTapsNeitherTurnTheWheelBackNorLoseTheHeroine) {
    StartWith(Profile().TutorialDone());
    OpenWorlds();
    const float stance = HeroineHeight();
    TapAtOnce("NextWorld");
    // Arrives while the wheel is still turning to world 2 and must be ignored, or the display
    // would be back at world 1.
    TapAtOnce("PreviousWorld");
    EXPECT_EQ(PlayerManager::Instance()->GetCurrentMachineToDisplay(), "MACHINE_0002");
    Step(1);

    TapAtOnce("Go");
    ASSERT_TRUE(IsOpen("PopupWorldLocked"));
    // Closes the popup right after it opened, when the heroine may still be moving. She must end
    // at her old height and not at some point on the way.
    Back();
    Step(1);
    EXPECT_FLOAT_EQ(HeroineHeight(), stance);
}

TEST_F(WorldSelectTest, AWorldThatTheDataLocksIsComingSoonAndIsNotSold) {
    StartWith(Profile().TutorialDone().Toys(2, 1).Gems(1000).Data(
        [](engine::Json& data) { data["Areas"]["Machine"][1]["IsLocked"] = true; }));
    OpenWorlds();
    Page("NextWorld");
    EXPECT_TRUE(Shows("WorldSelectUI/ComingSoon"));
    EXPECT_FALSE(Shows("ToysRequired"));
    Tap("Go");
    EXPECT_FALSE(CanTap("Buy"));
    EXPECT_TRUE(CanTap("Gotcha"));
}

TEST_F(WorldSelectTest, TheLastToyOfAWorldEarnsItsTrophies) {
    // Both puzzles are filled, with 9 and 16 pieces, and 99 toys are owned, so the hundredth toy
    // is all that is lacking.
    StartWith(Profile().TutorialDone().Toys(1, 99).Record([](PlayerData& player) {
        for (const auto& [puzzle, pieces] : {std::pair("WORLD_001_PUZZLE_01", 9), {"WORLD_001_PUZZLE_02", 16}}) {
            for (int i = 0; i < pieces; ++i) player.piecesIndexesPerPuzzle[puzzle].push_back(i);
        }
    }));
    EXPECT_FALSE(Shows("WorldCompleted"));
    PlayerManager::Instance()->GrantItem("TOY_1099");
    EXPECT_TRUE(Shows("WorldCompleted"));
    OpenWorlds();
    EXPECT_TRUE(Shows("WorldSelectUI/Completed"));
    Page("NextWorld");
    EXPECT_FALSE(Shows("WorldSelectUI/Completed"));
}

TEST_F(WorldSelectTest, TheHatThatComesWithAWorldCanBeWornAtOnce) {
    StartWith(Profile().TutorialDone().Toys(1, 40));
    // A copy, so it keeps the old hat when the record changes.
    const std::string before = Player().currentHat;
    OpenWorlds();
    Page("NextWorld");
    Tap("Unlock");
    WaitForPopup("PopupGetHat");
    Step(0.5);
    EXPECT_FALSE(CanTap("ViewHats"));
    Tap("PopupGetHat/Wear");
    // The gem popup follows the hat's, and has to be collected before Go can be used.
    Tap("PopupGetGem/Collect");
    Tap("Go");
    WaitForScene("MainScene");
    Step(4);
    EXPECT_NE(Player().currentHat, before);
    EXPECT_EQ(drive::ClawPhase(), "Moving");
}

TEST_F(WorldSelectTest, OnATallScreenTheSignAndItsNoticesComeDownNearerTheIsland) {
    const auto expectLowered = [this](float by) {
        OpenWorlds();
        // Inactive nodes are included so that a notice can be measured while it is hidden. On the
        // tall screen the heights are -136 - 48 = -184 and -212 - 48 = -260.
        for (const auto& [path, down] : {std::pair{"WorldSelectUI/Paper", 136}, {"WorldSelectUI/Countdown", 212}})
            EXPECT_EQ(engine::scenes::Find(path, Search::IncludeInactive)->Position().y, -down - by) << path;
    };
    StartWith(Profile().TutorialDone());
    expectLowered(0);
    options.size = {540, 1170};
    Restart();
    expectLowered(48);
}

}  // namespace
