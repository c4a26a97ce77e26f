/*
 * Plays the features that renew with time: the prize wheel, the free and video chests, and the
 * daily tasks. Tests start a shop profile, tap through the popups and move the clock with Skip or
 * Restart to cross a cooldown or midnight. Gains are checked by comparing Goods() before and
 * after. What has been spent or claimed lives in the player's record and must survive a restart,
 * while badges and buttons follow from it.
 */
#include "screens/spin/daily_spin_helper.h"
#include "screens/spin/popup_daily_spin_controller.h"
#include "shop_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toggle_popup.h"

namespace {

using testing::Contains;
using testing::StartsWith;

class DailySpinTest : public ShopTest {
protected:
    static PopupDailySpinController& Wheel() {
        return *PopupManager::Find<PopupDailySpinController>(PopupDailySpinController::kName);
    }

    // Returns all lit sectors and not just the first, so that two lit at once, or none, fail the
    // comparison with the selected index.
    static std::vector<int> LitSectors() {
        std::vector<int> lit;
        for (int index = 0; index < PopupDailySpinController::kSectors; ++index) {
            if (Wheel().rewardsSpinner->Child(index).Find("Highlight")->IsActive()) lit.push_back(index);
        }
        return lit;
    }

    // Spins, and checks that what the player gains is what the pointer ends on.
    void SpinWith(const std::string& button) {
        // Read before the tap, because the list depends on progress and the prize itself may
        // change that.
        const Rows<Reward> prizes = DailySpinHelper::GetListOfRewardsByPlayerProgress();
        auto before = Goods();
        Tap(button);
        if (button == "SpinForVideo") WatchVideo();
        // Looks 60 times, 0.1 seconds apart, so for 6 seconds of turning and resting exactly one
        // sector is lit, and it is the selected one.
        for (int look = 0; look < 60; ++look) {
            EXPECT_THAT(LitSectors(), testing::ElementsAre(Wheel().GetSelectedIndex()));
            Step(0.1);
        }
        // The wheel's own popup is one, so a second one is the prize.
        WaitUntil([] { return OpenPopups().size() > 1; });

        const Reward& prize = *prizes.at(Wheel().GetSelectedIndex());
        // Coins and gems have fixed names in Goods, and any other prize is filed under its item
        // id.
        const std::string kind = prize.type == "COINS" ? "coins" : prize.type == "GEMS" ? "gems" : prize.itemId;
        EXPECT_GT(Goods()[kind], before[kind]);
        // Copies the won entry into the old picture. If the two maps are then equal, nothing but
        // the prize has changed.
        before[kind] = Goods()[kind];
        EXPECT_EQ(Goods(), before);
        // The wheel must be at rest before the prize is closed, so that the next spin starts from
        // a finished one.
        WaitUntil([] { return !Wheel().IsSpinning(); });
        BackTo("PopupDailySpin");
    }
};

TEST_F(DailySpinTest, ADayHasOneFreeSpinAndTwoForVideos) {
    StartWith(Regular());
    Tap("SpinButton");
    for (int day = 0; day < 3; ++day) {
        for (const char* button : {"Spin", "SpinForVideo", "SpinForVideo"}) SpinWith(button);
        EXPECT_FALSE(CanTap("Spin") || CanTap("SpinForVideo"));
        EXPECT_THAT(TextAt("NextSpin/Amount"), StartsWith("13h"));
        // A whole day brings the clock to the same hour, which is why the time left reads 13h on
        // all three days.
        Skip(kDay);
        Step(1);
    }
}

TEST_F(DailySpinTest, TheDaysSpinsRenewAtMidnightAndNoSooner) {
    StartWith(Regular());
    Tap("SpinButton");
    Tap("Spin");
    // Going back during the spin must not lose the prize: the spin ends at once and the prize's
    // popup takes the wheel's place.
    Back();
    EXPECT_FALSE(Wheel().IsSpinning());
    EXPECT_EQ(platform::Prefs().GetString("LastEggToOpen"), "EGG_001");
    EXPECT_THAT(OpenPopups(), testing::ElementsAre(StartsWith("PopupGet")));

    // Midnight is a little over 13 hours away, so this stops just short of it. Asking for the
    // reset by hand must then change nothing, and the spin already made still counts.
    Restart(13 * kHour);
    Wheel().ResetDailySpinsTimer();
    EXPECT_EQ(Player().dailySpinsDoneToday, 1);
    EXPECT_FALSE(IsShown("SpinButton/Notify/Badge"));

    // Makes 15 hours in all, which is past midnight, so the free spin and its badge return.
    Skip(2 * kHour);
    Step(1.5);
    EXPECT_TRUE(IsShown("SpinButton/Notify/Badge"));
    Tap("SpinButton");
    EXPECT_TRUE(CanTap("Spin"));
}

TEST_F(DailySpinTest, ASkippedVideoGivesNoSpin) {
    StartWith(Regular().Record([](PlayerData& player) {
        // The free spin is marked as used, so the video button is the one on offer. The reset time
        // set 5 hours ahead keeps the day from renewing during the test.
        player.dailySpinsDoneToday = 1;
        player.timeToResetDailySpin = platform::Clock().Now().AddHours(5);
    }));
    Tap("SpinButton");
    Tap("SpinForVideo");
    Tap("DeviceSheets/Skip");
    Step(2);
    EXPECT_EQ(Player().dailySpinsDoneToday, 1);
    EXPECT_TRUE(CanTap("SpinForVideo"));
}

using DailyFeaturesTest = ShopTest;

TEST_F(DailyFeaturesTest, TheWheelAndTheChestsOpenAsToysComeIn) {
    StartWith(Profile().TutorialDone().Toys(1, 4));
    // The checks come before the grant, so they see exactly toys toys. The round of 4 grants
    // TOY_1004, the round of 5 finds the wheel open, and the chests must wait for 9.
    for (int toys = 4; toys <= 9; ++toys) {
        EXPECT_EQ(CanTap("SpinButton"), toys >= 5);
        EXPECT_EQ(IsShown("SpinButton/Notify/Badge"), toys >= 5);
        EXPECT_EQ(CanTap("ChestButton"), toys >= 9);
        PlayerManager::Instance()->GrantItem("TOY_100" + std::to_string(toys));
        Step(0.1);
    }
}

TEST_F(DailyFeaturesTest, EachChestOpensOnItsOwnCooldown) {
    StartWith(Regular());
    EXPECT_TRUE(IsShown("ChestButton/Notify/Badge"));
    for (const std::string chest : {"OpenFree", "OpenForVideo"}) {
        const auto before = Goods();
        // The popup closes itself on opening a chest, so it is opened afresh for the second one.
        // That the other chest can still be opened shows the cooldowns are separate.
        Tap("ChestButton");
        Tap(chest);
        if (chest == "OpenForVideo") WatchVideo();
        WaitUntil([] { return !IsOpen("PopupDailyChest"); });
        EXPECT_THAT(OpenPopups(), testing::SizeIs(1)) << "the prize";
        EXPECT_NE(Goods(), before);
        BackTo();
    }
    EXPECT_FALSE(IsShown("ChestButton/Notify/Badge"));

    // After 7 hours both chests are still closed. The eighth opens the free one, while the other
    // has more than 11 hours to go.
    Restart(7 * kHour);
    Tap("ChestButton");
    EXPECT_FALSE(CanTap("OpenFree") || CanTap("OpenForVideo"));
    Skip(kHour);
    Step(1);
    EXPECT_TRUE(CanTap("OpenFree"));
    EXPECT_THAT(TextAt("Premium/TimeLeft/Amount"), StartsWith("11h"));

    Back();
    Skip(12 * kHour);
    Step(1);
    EXPECT_TRUE(IsShown("ChestButton/Notify/Badge"));
}

TEST_F(DailyFeaturesTest, AFailedVideoGivesNothingButStillSpendsThePremiumChest) {
    StartWith(Regular());
    const auto before = Goods();
    Ads().SetMode(platform::StandInAds::Mode::Fail);
    Tap("ChestButton");
    Tap("OpenForVideo");
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
    EXPECT_EQ(Goods(), before);
    // The premium chest counts as claimed although no prize was given, so its cooldown runs.
    EXPECT_FALSE(PlayerManager::Instance()->IsAbleToClaimDailyPremiumChest());
}

TEST_F(DailyFeaturesTest, AFinishedTaskWaitsInTheGridUntilTheTasksAreOpened) {
    StartWith(Regular().Record(WithTasks()));
    // Advances the task through the manager, without playing it. The wait is itself a check, as it
    // ends only when the rail's icon can be tapped.
    const auto finish = [this](const char* type, int steps = 1) {
        PlayerManager::Instance()->IncreaseDailyTaskWithType(type, steps);
        WaitUntil([] { return CanTap("LeftRail/DailyTaskIndicator/TaskCompleted"); });
    };
    EXPECT_FALSE(IsShown("DailyTaskIndicator"));
    finish("GRAB_COINS");
    Tap("DailyTaskIndicator/TaskCompleted");
    EXPECT_THAT(OpenPopups(), testing::ElementsAre("PopupDailyTasks"));
    Tap("TASK_02/Claim");
    BackTo();
    Step(1);
    EXPECT_FALSE(IsShown("DailyTaskIndicator"));
    EXPECT_FALSE(IsShown("TasksButton/Notify/Badge"));

    // However the tasks are opened, the icon goes.
    finish("GRAB_EGG");
    // Opened in code and not from the icon, which must go just the same.
    TogglePopup("PopupDailyTasks");
    Step(0.5);
    EXPECT_FALSE(IsShown("DailyTaskIndicator"));
    BackTo();
    // This task needs two steps. The wait inside finish shows that the icon can return after
    // having been dismissed.
    finish("GRAB_GEMS", 2);
}

TEST_F(DailyFeaturesTest, TasksProgressInPlayAreClaimedAndRenewAfterMidnight) {
    StartWith(Regular().Record(WithTasks()).Items({"GEM_01", "COIN_01", "EGG_001", "GEM_01", "EGG_001"}));
    const auto grab = [&](const char* type) {
        GrabNearest(type);
        Step(1);
        BackTo();
    };
    // Claims one reward and checks that the goods changed, then waits out the show, closes what
    // lies above the tasks and makes sure the same button cannot pay twice.
    const auto claim = [&](const std::string& button) {
        const auto before = Goods();
        Tap(button);
        EXPECT_NE(Goods(), before) << button;
        Step(4);
        BackTo("PopupDailyTasks");
        EXPECT_FALSE(CanTap(button));
    };
    grab("Coin");
    grab("Gem");
    Tap("TasksButton");
    // One gem of two has been grabbed, so this task is halfway and not yet claimable, while the
    // coin has finished TASK_02.
    EXPECT_EQ(TextAt("TASK_09/Amount"), "1 / 2");
    EXPECT_FALSE(CanTap("TASK_09/Claim"));
    claim("TASK_02/Claim");
    Back();

    grab("Gem");
    grab("Egg");
    Tap("TasksButton");
    claim("TASK_01/Claim");
    // Two of the three tasks are claimed, which is not enough for the prize for finishing them
    // all.
    EXPECT_FALSE(CanTap("ClaimAll"));
    claim("TASK_09/Claim");
    claim("ClaimAll");

    Restart();
    Tap("TasksButton");
    // The claim must have been saved: after a restart the special prize is shown as claimed and
    // cannot be taken again.
    EXPECT_FALSE(CanTap("ClaimAll"));
    EXPECT_THAT(VisibleTexts(), Contains(StartsWith("Reward claimed!")));
    Back();

    // Passes midnight, which is a little over 13 hours away, by less than 2 hours. Three fresh
    // tasks stand at 0, and the next renewal is more than 22 hours off.
    Skip(15 * kHour);
    Tap("TasksButton");
    EXPECT_THAT(VisibleTexts(), Contains(StartsWith("0 / ")).Times(3));
    EXPECT_THAT(VisibleTexts(), Contains("Finish them all for a special prize!"));
    EXPECT_THAT(TextAt("NewTasks/Amount"), StartsWith("22h"));
}

}  // namespace
