/*
 * Plays through the ways a claw machine gets refilled: paying coins, the free refill, a watched
 * video and the timer, including kills and restarts in between. The fixture sets up a profile,
 * notes the current machine's reset count, and later compares that count, the number of items and
 * the open popups with what the refill should leave. Counts are relative to that baseline, so it
 * has to be taken before the refill under test. The last two tests leave refills aside and cover
 * the price of a play and the clearing of a machine.
 */
#include "foundation/data/rows/machines.h"
#include "gameplay/entities/contexts.h"
#include "platform/clock.h"
#include "platform/desktop/stand_in_ads.h"
#include "platform/preferences.h"
#include "services/localization/localization_manager.h"
#include "services/transitions/scene_names.h"
#include "support/play_test.h"
#include "ui/popups/popup_manager.h"

namespace {

using testing::IsEmpty;

class RefillTest : public PlayTest {
protected:
    // Seconds stepped for a refill to run its course before its results are compared.
    static constexpr double kResetting = 4;

    // Time from the platform clock to the player's stored reset time, in the seconds that Skip and
    // Restart take.
    static double SecondsToGo() {
        return (PlayerManager::Instance()->GetTImeToResetMachine() - platform::Clock().Now()).TotalSeconds();
    }

    // The count belongs to the machine the player is in, so after a change of machine it can't be
    // compared with an earlier baseline.
    static int Resets() { return PlayerManager::Instance()->GetCurrentMachineResets(); }

    // The baseline is read after the step, so a reset that happens while the game starts up isn't
    // mistaken for one the test caused.
    void Start(int coins) {
        StartWith(Profile().TutorialDone().Coins(coins));
        Step(kResetting);
        resetsAtStart = Resets();
    }

    // Flags the item entities as destroyed and gives the game 0.2 seconds to act on that. The drop
    // afterwards matters: the claw has to come back from a machine without items for it to count
    // as emptied.
    void EmptyTheMachine() {
        for (const auto& item : Contexts::sharedInstance().game->GetGroup(GameMatcher::Item)->GetEntities()) {
            item->IsDestroy(true);
        }
        Step(0.2);
        Drop();
    }

    // Takes the refills since the baseline, not since the last call: a second refill in the same
    // test is checked with 2.
    void ExpectRefilled(int times) {
        Step(kResetting);
        EXPECT_EQ(Resets(), resetsAtStart + times);
        EXPECT_NEAR(Machine().size(), 16, 2);  // 18, less the piñatas that are not due yet.
        EXPECT_THAT(OpenPopups(), IsEmpty());
    }

    // Tests that call StartWith instead of Start must set this themselves, or ExpectRefilled
    // compares with zero.
    int resetsAtStart = 0;
};

TEST_F(RefillTest, CoinsPayForARefillOnlyWhenThereAreEnough) {
    Start(399);
    Tap("RefillButton");
    Tap("RefillPaid");
    // Has to be read before ExpectRefilled steps the game, since the label and the disabled button
    // last just as long as the reset.
    EXPECT_EQ(TextAt("RefillButton/Time"), "Resetting...");
    EXPECT_FALSE(drive::Harness::FindControl("RefillButton")->enabled);
    ExpectRefilled(1);
    EXPECT_EQ(Player().coins, 199);

    // The first refill took 200 of the 399 coins. The 199 left are one short, so this press must
    // change neither the coins nor the count.
    Tap("RefillButton");
    EXPECT_EQ(engine::scenes::Find("RefillPaid/Face/Price/Icon")->ChildCount(), 1);
    Tap("RefillPaid");
    EXPECT_EQ(Player().coins, 199);
    EXPECT_EQ(Resets(), resetsAtStart + 1);
}

TEST_F(RefillTest, AnEmptiedMachineIsRefilledFreeOnceAndCheaplyAfterwards) {
    // Exactly the price of one refill of an emptied machine: the free one leaves the 80 coins
    // alone, the next one takes them to zero.
    Start(80);
    EmptyTheMachine();
    EXPECT_EQ(TextAt("RefillButton/Price"), "FREE");
    Tap("RefillButton");
    Tap("RefillFree");
    ExpectRefilled(1);
    EXPECT_EQ(Player().coins, 80);

    EmptyTheMachine();
    Tap("RefillButton");
    Tap("RefillPaid");
    ExpectRefilled(2);
    EXPECT_EQ(Player().coins, 0);
}

TEST_F(RefillTest, AWatchedVideoRefillsAndThenCoolsDown) {
    Start(0);
    Tap("RefillButton");
    Tap("PopupResetMachine/WatchAd");
    Tap("Skip");
    // Leaves time for a late answer, so that a skipped video is known to earn nothing.
    Step(2);
    EXPECT_EQ(Resets(), resetsAtStart);

    Tap("PopupResetMachine/WatchAd");
    WaitUntil([] { return !IsOpen("PopupResetMachine"); });
    ExpectRefilled(1);

    Tap("RefillButton");
    EXPECT_FALSE(CanTap("PopupResetMachine/WatchAd"));
    // Matches 29:50 to 29:59: the cooldown is 30 minutes, and the seconds stepped since the video
    // have already come off it.
    EXPECT_THAT(TextAt("AdCooldown/Amount"), testing::StartsWith("29:5"));
    Skip(1800);
    Step(1);
    EXPECT_TRUE(CanTap("PopupResetMachine/WatchAd"));
}

// The video's answer saves the cooldown at once, and the machine fills only in the claw game's next pass: a game
// killed in between is refilled at its next start, once.
TEST_F(RefillTest, AVideoRefillOutlivesAKillBeforeTheMachineFills) {
    // Two items tell an unfilled machine from a refilled one, which holds 14 to 18.
    StartWith(Profile().TutorialDone().Coins(0).Items({"COIN_01", "GEM_01"}));
    resetsAtStart = Resets();
    Tap("RefillButton");
    Tap("PopupResetMachine/WatchAd");
    // The count rises before the items arrive, and this stops in that gap.
    WaitUntil([this] { return Resets() > resetsAtStart; });
    ASSERT_THAT(Machine(), testing::SizeIs(2)) << "killed before the machine fills";
    RelaunchAfterAKill();
    EnterMachine();
    ExpectRefilled(1);
    EXPECT_GT(PlayerManager::Instance()->GetAdMachineCooldown(::Machine::kFirstId), platform::Clock().Now());

    // A further start must not pay the same video again.
    Restart();
    EXPECT_EQ(Resets(), resetsAtStart + 1);
    EXPECT_NEAR(Machine().size(), 16, 2);
}

// The answer comes a second after the video, when the popup that pays it may have gone with the machine's scene: the
// machine is refilled where it waits, and another that the player enters meanwhile is left as it was.
TEST_F(RefillTest, AVideoRefillGoesToItsMachineThoughThePlayerLeavesItBeforeTheAnswer) {
    static constexpr char kSecond[] = "MACHINE_0002";
    StartWith(Profile().TutorialDone().Coins(0).Toys(1, 40).Items({"COIN_01", "GEM_01"}).Record([](PlayerData& player) {
        player.machinesUnlocked = {kSecond};
        player.machineUnlockedSeenNotifications = {::Machine::kFirstId, kSecond};
        player.machineUnlockedPrizeRedeemed = {::Machine::kFirstId, kSecond};
    }));
    const auto coolsDown = [](const std::string& machine) {
        return PlayerManager::Instance()->GetAdMachineCooldown(machine) > platform::Clock().Now();
    };
    resetsAtStart = Resets();
    Tap("RefillButton");
    TapAtOnce("PopupResetMachine/WatchAd");
    // Stops just after the video's end, so that the steps below leave the machine before the
    // answer is due.
    Step(platform::StandInAds::kAdSeconds + 0.05);
    Back();
    Step(0.05);
    TapAtOnce("WorldsButton");
    WaitUntil([] { return drive::ActiveScene() == scene_names::kWorldSelector; });
    // Lets the answer arrive while the world selector is showing.
    Step(1.5);
    EXPECT_TRUE(coolsDown(::Machine::kFirstId)) << "refilled as the answer came";
    EXPECT_EQ(Resets(), resetsAtStart + 1);

    Tap("NextWorld");
    Step(0.5);
    Tap("Go");
    EnterMachine();
    ASSERT_EQ(Player().currentMachine, kSecond);
    // From here Resets() reads the second machine, which needs a baseline of its own.
    const int secondsResets = Resets();
    Step(kResetting);
    EXPECT_FALSE(coolsDown(kSecond));
    EXPECT_EQ(Resets(), secondsResets);

    Restart();
    EXPECT_EQ(Resets(), secondsResets);
    EXPECT_FALSE(coolsDown(kSecond));
    Tap("WorldsButton");
    WaitUntil([] { return drive::ActiveScene() == scene_names::kWorldSelector; });
    Step(0.5);
    Tap("PreviousWorld");
    Step(0.5);
    Tap("Go");
    EnterMachine();
    Step(kResetting);
    EXPECT_EQ(Resets(), resetsAtStart + 1);
    EXPECT_NEAR(Machine().size(), 16, 2);
    EXPECT_TRUE(coolsDown(::Machine::kFirstId));
    // The debt is gone once the refill is done, so later starts find nothing to repeat.
    EXPECT_FALSE(platform::Prefs().HasKey("VideoResetsOwed"));
}

TEST_F(RefillTest, TheTimerRefillsTheMachineWhetherOrNotTheGameIsRunning) {
    Start(0);
    EmptyTheMachine();
    Skip(SecondsToGo());
    ExpectRefilled(1);

    EmptyTheMachine();
    // The first wait passes with the game running, this one between two runs of it.
    Restart(SecondsToGo());
    ExpectRefilled(2);
}

// A full machine costs more to refill than an empty one, and the timer may fill it while the popup shows. The player
// can pay the first price but not the second, and the tint says so as the price changes.
TEST_F(RefillTest, ThePriceOnShowFollowsTheTimersRefillAndIsWhatAPressCharges) {
    Start(0);
    const ::Machine& world = *::Machine::GetMachineById(::Machine::kFirstId);
    ASSERT_LT(world.emptyResetPrice, world.resetPrice);
    // One coin short of a full machine's price, yet enough for an emptied one: prices of 200 and
    // 80 would make it 199.
    const int held = world.resetPrice - 1;
    PlayerManager::Instance()->GiveCoins(held);
    EmptyTheMachine();
    // Uses up the free refill, so that the next emptying shows a price.
    Tap("RefillButton");
    Tap("RefillFree");
    ExpectRefilled(1);
    EmptyTheMachine();

    Tap("RefillButton");
    ExpectPriceOnShow("RefillPaid/Amount", world.emptyResetPrice, held);
    // The timer runs out under the open popup, which has to stay open and change its price.
    Skip(SecondsToGo());
    Step(kResetting);
    ASSERT_TRUE(IsOpen("PopupResetMachine"));
    ExpectPriceOnShow("RefillPaid/Amount", world.resetPrice, held);
    EXPECT_EQ(TextAt("PopupResetMachine/Cost/Amount"), std::to_string(world.resetPrice));

    PlayerManager::Instance()->GiveCoins(1);
    ExpectPriceOnShow("RefillPaid/Amount", world.resetPrice, held + 1);
    Tap("RefillPaid");
    EXPECT_EQ(Player().coins, 0);
}

TEST_F(RefillTest, ExactlyEnoughCoinsPayForOnePlay) {
    // Nine coins are one short of a play: the claw stays in its moving phase and the popup can be
    // pressed again. Ten pay for it and leave zero.
    Start(9);
    PopupManager::Find("PopupChargeCoinsPerPlay")->ShowPopup();
    Tap("Pay");
    EXPECT_EQ(drive::ClawPhase(), "Moving");

    Player().coins = 10;
    Tap("Pay");
    EXPECT_NE(drive::ClawPhase(), "Moving");
    EXPECT_EQ(Player().coins, 0);
}

TEST_F(RefillTest, TheHeroineHintsAtTheLastItemAndEveryEmptyReturnCountsAsClearing) {
    StartWith(Profile().TutorialDone().Items({"COIN_01", "COIN_01"}));
    const auto timesCleared = [] { return Player().dailyTasks["CLEAR_MACHINE"]; };
    Task task;
    task.id = "TASK_TEST";
    task.taskType = "CLEAR_MACHINE";
    // Higher than the two clearings below, so the task isn't completed on the way.
    task.taskAmount = 5;
    Player().dailyTasksAssigned = {{task.id, task}};
    const std::string hint = Localize("tutorial_reset_machine_before_cleaning_content");
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains(hint)));
    // Takes one of the two items. The hint belongs to the single one left, which is not yet a
    // cleared machine.
    GrabNearest();
    Back();
    EXPECT_THAT(VisibleTexts(), testing::Contains(hint));
    EXPECT_EQ(timesCleared(), 0);

    EmptyTheMachine();
    // EmptyTheMachine already dropped once, so this is the second return from an empty machine,
    // and both count.
    Drop();
    EXPECT_EQ(timesCleared(), 2);
}

}  // namespace
