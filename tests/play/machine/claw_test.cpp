/*
 * Plays whole turns of the claw machine in the running game: a test starts a profile, steers with
 * the stick, presses the button, steps time and compares where she is, what lies in the machine,
 * what was heard and what the player owns. A turn goes from "Moving" through "Falling", "Grabbing"
 * and "Returning" back to "Moving", or stays in "Interacting" while she holds a piñata. Positions
 * are in screen pixels with y growing downwards, so a smaller y is higher. Reading the sounds also
 * clears them, which is why some tests read them and drop the result before the part they measure.
 */
#include <map>
#include <set>

#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "foundation/data/dao.h"
#include "gameplay/content/items_helper.h"
#include "gameplay/entities/contexts.h"
#include "gameplay/views/floating_message_behaviour.h"
#include "support/log_lines.h"
#include "support/machine_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/util/util.h"

namespace {

using drive::ClawPhase, drive::GrabPoint;
using testing::AllOf, testing::Contains, testing::Ge, testing::IsEmpty, testing::Le, testing::Not, testing::SizeIs,
    testing::StartsWith;
using ClawTest = MachineTest;

// Both points lie on the stick at one height, 60 pixels apart, so a move from one to the other
// turns the push round without lifting the finger.
constexpr Vec2 kStickLeft{300, 730}, kStickRight{360, 730};
// The length of one frame at thirty a second. The loops step by it to see each frame, and timing
// checks use a few of it as their tolerance.
constexpr double kFrame = 1.0 / 30;

// The touch at x = 100 is held for half a second before it is judged, so that a slow drift would
// show as well as a jump.
TEST_F(ClawTest, TheStickDrivesHerAcrossInAboutTwoSecondsAndSheStopsAtOnce) {
    StartWith(Profile().TutorialDone());
    const Vec2 start = GrabPoint();
    game->Down({100, 500});
    Step(0.5);
    game->Up();
    EXPECT_EQ(GrabPoint(), start) << "a touch beside the stick does not steer";

    game->Down(kStickLeft);
    Step(0.1);
    EXPECT_LT(GrabPoint().x, start.x - 2);
    // Three seconds is longer than the crossing takes, so she stands at the left end of her way,
    // near x = 85. The next push starts there: 1.5 seconds to about 370 is some 190 pixels a
    // second.
    Step(3);
    EXPECT_NEAR(GrabPoint().x, 85, 3);

    game->Move(kStickRight);
    Step(1.5);
    game->Up();
    const float released = GrabPoint().x;
    EXPECT_NEAR(released, 370, 40);
    Step(2);
    // The range runs from the release point to 30 pixels beyond it: she may glide on a little to
    // the right but not swing back.
    EXPECT_NEAR(GrabPoint().x, released + 15, 15);
    EXPECT_NEAR(GrabPoint().y, start.y, 0.1);
}

TEST_F(ClawTest, ANewPlayerCanGrabAsSoonAsTheComicIsClosed) {
    StartWith(Profile());
    WaitForPopup("PopupTutorial");
    Back();
    EXPECT_TRUE(engine::scenes::Find("Stick/TutorialArrow"));
    WaitForItemsToRest();
    EXPECT_TRUE(CanTap("GrabButton"));

    // Steering is what takes the arrow away; it was still there once the comic had closed and the
    // items had come to rest.
    SteerTo(100);
    EXPECT_FALSE(engine::scenes::Find("Stick/TutorialArrow"));
    // The number in a fresh filling is not fixed here, so the grab is judged by the difference of
    // one.
    const auto itemsBefore = Machine().size();
    GrabNearest("Egg");
    EXPECT_THAT(Machine(), SizeIs(itemsBefore - 1));
}

// Every line shows as soon as it is said; bubbles that show together, tails and all, keep clear of one another and
// and reach no further up or to the sides than a bubble alone, which pops a little past its place.
TEST_F(ClawTest, BubblesThatShowTogetherKeepClearOfOneAnother) {
    // What each bubble covers now, in pixels: its body and its tail.
    const auto bubbles = [] {
        // Keyed by the bubble's node, so a body and its own tail, which may touch, count as one
        // bubble and are not compared with each other.
        std::map<const Node*, std::vector<Rect>> covered;
        for (const auto& [image, placement] : engine::InDrawOrder<Image>()) {
            const Node& node = image->GetNode();
            // A tail is booked under its parent. The test below looks at the parent's name only
            // after the node has proved to be a tail, so an image without a parent is not
            // followed.
            const Node* bubble = node.Name() == "Bubble" ? &node : node.Parent().Get();
            if (node.Name() != "Bubble" && !(node.Name() == "Tail" && bubble->Name() == "Bubble")) continue;
            const Rect rect = engine::screen::ToSurface().Bounds(placement.toScreen.Bounds(placement.rect));
            // Images that are fully faded or cover nothing are left out, so an empty map means
            // that no bubble can be seen.
            if (placement.alpha > 0 && !rect.IsEmpty()) covered[bubble].push_back(rect);
        }
        return covered;
    };
    const auto shownLines = [] {
        std::set<std::string> lines;
        for (const drive::ShownText& shown : drive::Texts()) {
            // A line whose text overflows its bubble does not count as shown.
            if (shown.path.ends_with("Bubble/Text") && !shown.overflow) lines.insert(shown.text);
        }
        return lines;
    };
    Rect alone{{1e9f, 1e9f}, {-1e9f, -1e9f}};  // All that a lone bubble reaches, in the same place.
    // Looks first and steps afterwards, so the frame in which watch is called is checked too; four
    // seconds make about 120 looks. The top and the sides must match the lone bubble to within a
    // pixel, while downwards the limit is the screen's end at 960, because bubbles that make room
    // for others may sit lower.
    const auto watch = [&](double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            const auto now = bubbles();
            for (auto one = now.begin(); one != now.end(); ++one) {
                for (const Rect& part : one->second) {
                    EXPECT_TRUE(part.min.x >= alone.min.x - 1 && part.max.x <= alone.max.x + 1 &&
                                part.min.y >= alone.min.y - 1 && part.max.y <= 960)
                        << "out of place at " << t << " s";
                    // Starting after the current bubble compares each pair once and no bubble with
                    // itself.
                    for (auto other = std::next(one); other != now.end(); ++other) {
                        for (const Rect& theirs : other->second) {
                            EXPECT_TRUE(part.Overlap(theirs).IsEmpty()) << "bubbles overlap at " << t << " s";
                        }
                    }
                }
            }
            Step(kFrame);
        }
    };

    StartWith(Profile().TutorialDone());
    WaitForItemsToRest();
    Util::TumblettSpeak("Alone", 2);
    // Measures the lone bubble through its whole life, since it reaches furthest while it pops up.
    // Four seconds outlast the line, and the check after the loop makes sure that nothing of it is
    // left to disturb the pairs.
    for (double t = 0; t < 4; t += kFrame) {
        Step(kFrame);
        for (const auto& [bubble, parts] : bubbles()) {
            for (const Rect& part : parts) alone = {glm::min(alone.min, part.min), glm::max(alone.max, part.max)};
        }
    }
    ASSERT_GT(alone.min.y, 100) << "a lone bubble shows below the top rail";
    ASSERT_THAT(bubbles(), IsEmpty());

    // Said in the same frame, so neither bubble has a place yet when the other comes.
    Util::TumblettSpeak("The first of two", 10);
    Util::TumblettSpeak("The second of two", 6);
    Step(0.3);
    EXPECT_THAT(shownLines(), testing::IsSupersetOf({"The first of two", "The second of two"}));
    watch(4);

    // Here the second line comes two seconds later, when the first bubble already stands in its
    // place and has to share the room.
    Util::TumblettSpeak("Said first", 10);
    watch(2);
    Util::TumblettSpeak("Said later", 6);
    Step(0.3);
    EXPECT_THAT(shownLines(), testing::IsSupersetOf({"Said first", "Said later"}));
    watch(5);
}

// The order in which bubbles are said belongs to the run: a game started again counts them as it did the first time.
TEST_F(ClawTest, ARestartedGameCountsItsBubblesAfresh) {
    // Gives the number of the bubble that shows the line, or 0 if none does. The first result must
    // therefore be above 0, or two failed searches would pass as equal.
    const auto saidAs = [this](const std::string& line) {
        Util::TumblettSpeak(line, 2);
        Step(0.3);
        for (const Ref<FloatingMessageBehaviour> bubble : engine::scenes::FindAll<FloatingMessageBehaviour>()) {
            if (bubble->_text->Text() == line) return bubble->SaidAs();
        }
        return std::uint64_t{0};
    };
    StartWith(Profile().TutorialDone());
    const std::uint64_t first = saidAs("Hello");
    ASSERT_GT(first, 0u);
    // The comparison is with the first run's number and not with a fixed one; a counter that
    // outlived the run would give a higher number here.
    Restart();
    EXPECT_EQ(saidAs("Hello"), first);
}

// The size has to be set before the start, which builds the screen from it. The times follow one
// another, as each wait begins where the last one ended: fall, then grab, then return.
TEST_F(ClawTest, OnEveryScreenSheReachesTheFloorInTimeAndComesBackToHerHeight) {
    for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260), Vec2(1080, 2340)}) {
        options.size = size;
        StartWith(Profile().TutorialDone().Items({"COIN_01"}));
        SteerTo(size.x);
        const Vec2 idle = GrabPoint();
        // Drops the sounds of the start, so that the counts at the end cover this one turn.
        Sounds();

        TapAtOnce("GrabButton");
        EXPECT_LT(SecondsUntil("Grabbing"), 1.6);
        // The height above the lower edge is scaled to a screen 540 wide: on 1080 by 2340, 644
        // pixels times 540 / 1080 give 322. One number thus holds for the three sizes.
        EXPECT_NEAR((size.y - GrabPoint().y) * 540 / size.x, 322, 8);
        EXPECT_NEAR(SecondsUntil("Returning"), 0.8, 2 * kFrame);
        // Pressed while she returns. The return must still take its two seconds, and the button's
        // sound must be heard once in the whole turn, not twice.
        TapAtOnce("GrabButton");
        EXPECT_NEAR(SecondsUntil("Moving"), 2, 3 * kFrame) << "a press in mid-turn changes nothing";

        Step(0.5);
        EXPECT_EQ(ClawPhase(), "Moving");
        EXPECT_LT(glm::distance(GrabPoint(), idle), 1);
        EXPECT_THAT(Sounds(), AllOf(Contains("ButtonMachine").Times(1), Contains("Claw").Times(1)));
    }
}

TEST_F(ClawTest, AFallThatMeetsNothingEndsWhenItsTimeIsUp) {
    StartWith(Profile().TutorialDone().Items({"COIN_01"}));
    // With the cable's end switched off, no contact stops the fall and it runs to its limit of 1.7
    // seconds. The test above expects less than 1.6, so there the contact ends it.
    engine::scenes::Find("Bounds/CableEnd")->SetActive(false);
    TapAtOnce("GrabButton");
    EXPECT_NEAR(SecondsUntil("Grabbing"), 1.7, 3 * kFrame);
}

TEST_F(ClawTest, AGrabbedEggGoesToTheSlotAndTheNextOneDropsBack) {
    StartWith(Profile().TutorialDone().Items({"EGG_001", "EGG_002", "EGG_003"}));
    GrabNearest("Egg");
    EXPECT_THAT(Machine(), SizeIs(2));
    // The first egg has taken the last free slot, which is what makes the second grab fail.
    EXPECT_TRUE(PlayerManager::Instance()->GetFreeSlot().empty());

    while (!OpenPopups().empty()) Back();
    GrabNearest("Egg");
    Step(0.3);
    EXPECT_THAT(VisibleTexts(), Contains("My slots are full. What a bummer!"));
    EXPECT_THAT(Sounds(), Contains("EggFalling"));
    // The grab that ended in a dropped egg counts as an attempt too.
    EXPECT_EQ(Player().grabAttemptsAllTime, 2);
    WaitForItemsToRest();
    // A y above 550 means low on the screen: the dropped egg lies in the pile again and does not
    // hang in the air. The restart then shows that it is still saved.
    for (const auto& item : Machine()) EXPECT_GT(item.at.y, 550);
    Restart();
    EXPECT_THAT(Machine(), SizeIs(2));
}

// The log tells what a coin paid, and what its share was taken of: the price, and the toys that set its tier.
TEST_F(ClawTest, ACoinPaysAShareOfTheHatchingPriceAndAGemItsAmount) {
    StartWith(Profile().TutorialDone().Coins(0).Gems(0).Items({"COIN_01", "GEM_01"}));
    const int cost = EggTime::GetCoinCost(0, "COMMON", 0.99f);
    LogLines log;
    GrabNearest("Coin");
    WaitForPopup("PopupGetCoin");
    // Whole-number division gives the bounds of 0.2 and 0.4: a cost of 50 would allow 10 to 20
    // coins.
    EXPECT_THAT(Player().coins, AllOf(Ge(cost / 5), Le(cost * 2 / 5)));
    EXPECT_THAT(log.Lines(), Contains(StartsWith(fmt::format("A coin pays {} coins: between 0.2 and 0.4 of {}, the "
                                                             "price of hatching a COMMON egg with 0 toys",
                                                             Player().coins, cost))));
    // The row's own price is logged on a line apart from the cost that the share is taken of, so
    // the two are looked up separately.
    const int tablePrice = EggTime::GetEggTimeByAmountAndRarity(0, "COMMON")->coinsSpeedUpCost;
    EXPECT_THAT(log.Lines(), Contains(fmt::format("Amount: 0 _ Rarity: COMMON_ Cost: {}", tablePrice)));
    EXPECT_THAT(log.Lines(),
                Contains(fmt::format("Egg Cost: {} Earn between; 0.2 , 0.4 You should pay: {}", cost, Player().coins)));
    Tap("PopupGetCoin/Close");

    GrabNearest("Gem");
    WaitForPopup("PopupGetGem");
    EXPECT_EQ(Player().premiumCurrency, 1);
    // Both grabbed items are gone from the save, and a restart does not fill an emptied machine.
    Restart();
    EXPECT_THAT(Machine(), IsEmpty());
}

// The tutorial's prices are fixed, outside the price table; the log tells the share of that fixed price, and of no
// price in the table.
TEST_F(ClawTest, ACoinGrabbedInTheTutorialIsAShareOfItsFixedPrice) {
    StartWith(Profile());
    // The qualified name calls the base class's HidePopup itself, so an override in the popup's
    // own class does not run.
    PopupManager::Find("PopupTutorial")->PopupBaseController::HidePopup();
    // The coin is put in by hand, and two seconds let it drop and settle before she reaches for
    // it.
    ItemsHelper::CreateCoin(DAO::Data().Items.Coin.at(0), *Contexts::sharedInstance().game);
    Step(2);
    const int before = Player().coins;
    LogLines log;
    GrabNearest("Coin");
    WaitForPopup("PopupGetCoin");
    const int paid = Player().coins - before;
    // 0.2 and 0.4 of the fixed price of 10 are 2 and 4.
    EXPECT_THAT(paid, AllOf(Ge(2), Le(4)));
    EXPECT_THAT(log.Lines(),
                Contains(StartsWith(fmt::format("A coin pays {} coins: between 0.2 and 0.4 of 10,", paid))));
    EXPECT_THAT(log.Lines(), Contains(fmt::format("Egg Cost: 10 Earn between; 0.2 , 0.4 You should pay: {}", paid)));
    EXPECT_THAT(log.Lines(), Not(Contains(StartsWith("Amount:")))) << "the fixed price is not the table's";
}

TEST_F(ClawTest, APinataIsHeldPaysAtEachTapAndBursts) {
    StartWith(Profile().TutorialDone().Coins(0).Items({"PINATA_01", "COIN_01", "GEM_01"}));
    const int entities = EntityCount();
    game->Tap(Machine().front().at);
    EXPECT_EQ(Player().coins, 0) << "a lying piñata takes no taps";

    GrabNearest("Pinata");
    SteerTo(350);
    // A press while she holds the piñata must not let go of it: it stays within a pixel of the
    // grab point.
    TapAtOnce("GrabButton");
    EXPECT_LT(glm::distance(Machine().front().at, GrabPoint()), 1);
    // The number of taps comes from the data. Checking the phase before each tap shows that the
    // piñata does not burst early, and the check after the loop that the last tap ends it.
    for (int tap = 0; tap < DAO::Data().Items.Pinata.front().maxTaps; ++tap) {
        ASSERT_EQ(ClawPhase(), "Interacting");
        const int before = Player().coins;
        game->Tap(GrabPoint());
        EXPECT_GT(Player().coins, before);
    }
    EXPECT_EQ(ClawPhase(), "Moving");
    EXPECT_THAT(Machine(), SizeIs(2));
    // The burst's effects are entities as well, so they need time to end before the count can be
    // one lower than at the start.
    Step(3);
    EXPECT_THAT(Sounds(), Contains("PinataBurst").Times(1));
    EXPECT_EQ(EntityCount(), entities - 1) << "its effects are gone too";
}

TEST_F(ClawTest, AHeldPinataIsLostAtARestart) {
    StartWith(Profile().TutorialDone().Items({"PINATA_01", "COIN_01"}));
    GrabNearest("Pinata");
    // The piñata leaves the saved items when it is grabbed, so the restart brings back the coin
    // alone.
    Restart();
    ASSERT_THAT(Machine(), SizeIs(1));
    EXPECT_EQ(Machine().front().type, "Coin");
}

TEST_F(ClawTest, AnAimedDropTakesSomethingAtLeastFourTimesInFive) {
    constexpr int kDrops = 200, kDropsAFilling = 20;
    StartWith(Profile().TutorialDone());
    // The fixed seed gives the same sequence of aims at each run.
    engine::random::Generator aim(7);
    int taken = 0;
    for (int drop = 0; drop < kDrops; ++drop) {
        // Refills after 20 drops, so the rate covers full and thinned piles alike, and sooner if
        // the pile is used up, because the aim below needs at least one item to choose from.
        if (drop % kDropsAFilling == 0 || Machine().empty()) claw_requests::ResetContent();
        Step(0.2);
        WaitForItemsToRest();
        const auto items = Machine();
        // A player's aim is a little off.
        SteerTo(items[aim.Range(0, static_cast<int>(items.size()))].at.x + aim.Range(-25.0f, 25.0f));
        TapAtOnce("GrabButton");
        WaitForPhase("Returning");

        // Taken away before the reward, so that the pile shrinks and no popup comes.
        for (const EntityPtr& item : Contexts::sharedInstance().game->GetGroup(GameMatcher::Grabbed)->GetEntities()) {
            item->IsDestroy(true);
            ++taken;
        }
        WaitForPhase("Moving");
    }
    // Writes the count into the test report, where it can be read even when the test passes.
    RecordProperty("taken", taken);
    EXPECT_GE(taken, kDrops * 4 / 5);
}

// The stick pushes once a frame, so at another rate she would have another speed.
TEST_F(ClawTest, TheMachineRunsAtThirtyFramesASecondFromItsFirstFrame) {
    for (const Profile& profile : {Profile().TutorialDone(), Profile().Pref("PlayerAge", 30)}) {
        // Launched and led through the title by hand, so that the frame measured below comes right
        // after the machine appears. The phase is empty until there is a claw.
        Launch(profile);
        Step(10);
        TapAtOnce("TapToContinue");
        WaitUntil([] { return !ClawPhase().empty(); });
        game->Frame();
        EXPECT_NEAR(Time().delta, kFrame, 1e-6);
    }
}

TEST_F(ClawTest, ATurnGoesOnSmoothlyWhenTheWindowChangesItsShape) {
    // With no free slot she drops the egg at the end of each turn, so the same egg serves all
    // three rounds.
    StartWith(NoFreeSlot().Items({"EGG_001"}));
    const float idleHeight = GrabPoint().y;
    SteerTo(Machine().front().at.x);
    for (const char* phase : {"Falling", "Grabbing", "Returning"}) {
        // Each round begins on the tall screen and switches to the short one 0.2 seconds into the
        // phase under test.
        engine::screen::FitInto({540, 1260});
        WaitForItemsToRest();
        TapAtOnce("GrabButton");
        WaitForPhase(phase);
        Step(0.2);
        engine::screen::FitInto({540, 960});
        Sounds();

        // Starts at the lower edge, so the first height read while she returns replaces it. The
        // smallest y then tells whether she shot above her usual height.
        float highest = 960;
        WaitUntil([&] {
            if (ClawPhase() == "Returning") highest = std::min(highest, GrabPoint().y);
            return ClawPhase() == "Moving";
        });
        EXPECT_GT(highest, idleHeight - 1) << phase;
        EXPECT_NEAR(GrabPoint().y, idleHeight, 1) << phase;
        EXPECT_THAT(Sounds(), Contains("EggFalling")) << "she kept hold of the egg in " << phase;
    }
}

}  // namespace
