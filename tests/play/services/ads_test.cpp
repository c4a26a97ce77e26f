#include "drive/commands.h"
#include "foundation/data/rows/machines.h"
#include "platform/clock.h"
#include "platform/desktop/stand_in_ads.h"
#include "play/services/services_test.h"
#include "services/ads/ad_manager.h"
#include "services/audio/audio_manager.h"
#include "ui/util/util.h"

#include <nlohmann/json.hpp>

namespace {

using namespace testing;

class AdsTest : public ServicesTest {
protected:
    void SetUp() override { StartWith(Profile().TutorialDone()); }

    // Blocks the UI as a caller would before asking. The sound has to be off at once, even when no
    // video will come.
    void AskForVideo() {
        Util::BlockUI();
        AdManager::Instance()->RewardWithAd([this](bool rewarded) { answers.push_back(rewarded); });
        EXPECT_FALSE(AudioManager::Instance()->isSfxOn);
    }

    // One second covers the wait after a video. That the button can be tapped shows that the block
    // set by AskForVideo has been lifted.
    void ExpectTheGameToGoOn() {
        Step(1);
        EXPECT_TRUE(AudioManager::Instance()->isSfxOn);
        EXPECT_TRUE(CanTap("GrabButton"));
        EXPECT_EQ(platform::Prefs().GetInt("IsInAd"), 0);
    }

    // The answers in the order they came. An empty list means not answered yet, which differs from
    // a false for a video that pays nothing.
    std::vector<bool> answers;
};

TEST_F(AdsTest, AVideoPaysOnceASecondAfterItCloses) {
    AskForVideo();
    // Stops 0.1 seconds before the end. One more second leads to 0.9 after the close, where no
    // answer may have come; another 0.2 leads to 1.1, where it must have.
    Step(platform::StandInAds::kAdSeconds - 0.1);
    EXPECT_THAT(VisibleTexts(), Contains("Test ad"));
    EXPECT_EQ(platform::Prefs().GetInt("IsInAd"), 1);
    Step(1);
    EXPECT_FALSE(CanTap("Skip"));
    EXPECT_THAT(answers, IsEmpty());
    Step(0.2);
    EXPECT_THAT(answers, ElementsAre(true));
    ExpectTheGameToGoOn();
    EXPECT_THAT(Calls("attribution impression"), SizeIs(1));

    // A second report of the same close must not pay again.
    platform::Ads().onVideoClosed.Raise();
    Step(2);
    EXPECT_THAT(answers, SizeIs(1));
}

TEST_F(AdsTest, QuittingJustAfterAVideoStillPaysForIt) {
    const int before = Player().coins;
    AdManager::Instance()->RewardWithAd([](bool watched) { PlayerManager::Instance()->GiveCoins(watched ? 7 : 0); });
    // Ends 0.3 seconds after the close, before the answer is due. The coins are not there yet, and
    // the restart must bring them.
    Step(platform::StandInAds::kAdSeconds + 0.3);
    ASSERT_EQ(Player().coins, before);
    Restart();
    EXPECT_EQ(Player().coins, before + 7);
}

// As a killed run leaves a refill that its feature has yet to pay, or one whose answer came after the machine had gone.
TEST_F(AdsTest, APromiseWaitsForItsOwnFeatureThroughAVideoOfAnotherKind) {
    // Puts the promise in place by hand and flushes it, so that it is stored before the game is
    // killed.
    platform::Prefs().SetInt("VideoResetsOwed", 1);
    platform::Prefs().Flush();
    const int before = Player().coins;
    AdManager::Instance()->RewardWithAd([](bool watched) { PlayerManager::Instance()->GiveCoins(watched ? 7 : 0); },
                                        {.kind = video_reward_promise::Kind::Coins, .amount = 7});
    Step(platform::StandInAds::kAdSeconds + 1.5);
    ASSERT_EQ(Player().coins, before + 7);
    // A cooldown that lies in the past shows that the coins video did not pay the refill. After
    // the relaunch it lies in the future, which shows that entering the machine did.
    ASSERT_LT(PlayerManager::Instance()->GetAdMachineCooldown(Machine::kFirstId), platform::Clock().Now());

    RelaunchAfterAKill();
    EnterMachine();
    EXPECT_EQ(Player().coins, before + 7);
    EXPECT_GT(PlayerManager::Instance()->GetAdMachineCooldown(Machine::kFirstId), platform::Clock().Now());
    EXPECT_FALSE(platform::Prefs().HasKey("VideoResetsOwed"));
}

// A rewarded video that nobody waits for makes no promise, and so may not forget the one of its kind that waits.
TEST_F(AdsTest, AVideoWithoutAnAnswerLeavesTheWaitingPromiseOfItsKind) {
    platform::Prefs().SetInt("VideoResetsOwed", 1);
    platform::Prefs().Flush();
    // The callback is empty though the kind is the same as that of the waiting promise, whose key
    // must still be there afterwards.
    AdManager::Instance()->RewardWithAd({}, {.kind = video_reward_promise::Kind::MachineReset, .amount = 1});
    Step(platform::StandInAds::kAdSeconds + 1.5);
    ASSERT_TRUE(platform::Prefs().HasKey("VideoResetsOwed"));

    RelaunchAfterAKill();
    EnterMachine();
    EXPECT_GT(PlayerManager::Instance()->GetAdMachineCooldown(Machine::kFirstId), platform::Clock().Now());
    EXPECT_FALSE(platform::Prefs().HasKey("VideoResetsOwed"));
}

// As the coin popup's bonus does when the popup has gone before the answer; a second bonus follows in the same run.
TEST_F(AdsTest, CoinsWhosePayerHasGoneArePaidThoughAnotherCoinsVideoFollows) {
    const int before = Player().coins;
    // Makes a callback for a given number of coins that holds nothing but that number, so it can
    // outlive whatever asked for it.
    const auto giveCoins = [](int coins) {
        return [coins](bool watched) { PlayerManager::Instance()->GiveCoins(watched ? coins : 0); };
    };
    auto popup = std::make_unique<engine::Object>();
    // The callback is tied to the popup, and the popup is destroyed 0.3 seconds after the close,
    // before the answer. The 7 coins then have to come from the promise, next to the 5 of the
    // second video.
    AdManager::Instance()->RewardWithAd(OwnedBy(*popup, giveCoins(7)),
                                        {.kind = video_reward_promise::Kind::Coins, .amount = 7, .payer = *popup});
    Step(platform::StandInAds::kAdSeconds + 0.3);
    popup.reset();
    Step(1.5);
    AdManager::Instance()->RewardWithAd(giveCoins(5), {.kind = video_reward_promise::Kind::Coins, .amount = 5});
    Step(platform::StandInAds::kAdSeconds + 1.5);
    ASSERT_EQ(Player().coins, before + 5 + 7);

    RelaunchAfterAKill();
    EnterMachine();
    // The relaunch must not pay either sum a second time.
    EXPECT_EQ(Player().coins, before + 5 + 7);
}

TEST_F(AdsTest, ASkippedOrFailedVideoPaysNothing) {
    AskForVideo();
    Tap("TestAd/Skip");
    Step(5);
    ExpectTheGameToGoOn();

    // The two ways of having no video to show. Each must still answer with false and give the
    // controls back, which with the skipped one makes three answers.
    for (const char* command : {"set ads fail", "set ads none"}) {
        drive::RunCommand(*game, command);
        AskForVideo();
        ExpectTheGameToGoOn();
    }
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_TRUE(AdManager::Instance()->IsReady());
}

// One video at a time: a request in the second of grace is not taken, and the late reward goes to its own caller.
TEST_F(AdsTest, ARewardReportedJustAfterTheCloseGoesToItsOwnCaller) {
    AskForVideo();
    Tap("TestAd/Skip");
    // The reward comes after the close but within the second of waiting, so it still counts for
    // the first caller.
    platform::Ads().onVideoRewarded.Raise();
    // This callback turns its answer round: if the reward went to it, the list would hold a false.
    // The single true shows that the first caller got it and that this request was not taken.
    AdManager::Instance()->RewardWithAd([this](bool rewarded) { answers.push_back(!rewarded); });
    Step(1.2);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(Calls("ads show video"), SizeIs(1));
    ExpectTheGameToGoOn();

    // Once the wait is over a new request is taken, and the earlier late reward does not carry
    // over to it.
    AskForVideo();
    Tap("TestAd/Skip");
    Step(1.2);
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(AdsTest, AnInterstitialFollowsAHatchedEggForAdultsOnly) {
    // The two ages on either side of the limit: 15 gets no interstitial, 16 does.
    for (const int age : {15, 16}) {
        StartWith(Profile()
                      .TutorialDone()
                      .Toys(1, 19)
                      .Pref("PlayerAge", age)
                      .Pref("StarterPackPerToys", 1)
                      .EggInSlot(0)
                      .Record([](PlayerData& player) {
                          player.elementsInSlot[0]->time = engine::DateTime(2027, 1, 1);
                          player.elementsInSlot[0]->appliedBoosts = {"GUARANTEEDTOY"};
                      }));
        Tap("Slot1");
        // Closes whatever popups the hatching brings until none is left or the ad can be skipped.
        // Forty looks half a second apart end the loop after about 20 seconds if neither happens.
        for (int looks = 0; looks < 40 && !OpenPopups().empty() && !CanTap("Skip"); ++looks) {
            CanTap("Close") ? TapAtOnce("Close") : game->Tap({270, 480});
            Step(0.5);
        }
        EXPECT_FALSE(Player().elementsInSlot[0].has_value());
        EXPECT_EQ(CanTap("TestAd/Skip"), age == 16);
    }
}

TEST_F(AdsTest, GemsFromTheOfferWallArePaidOnce) {
    const int gemsBefore = Player().premiumCurrency;
    AdManager::ShowOfferWall();
    Tap("TestOfferWall/Complete");
    WaitForPopup("PopupOfferWallSuccess");
    // The second call finds nothing more to give, so the gems rise by one offer's amount.
    for (int paid = 0; paid < 2; ++paid) AdManager::Instance()->GiveGemsReward();
    EXPECT_EQ(Player().premiumCurrency, gemsBefore + platform::StandInAds::kOfferGems);
}

// The back key leaves the wall as its Close button does, and only the wall: the store's popup that it came from stays.
TEST_F(AdsTest, TheBackKeyLeavesTheOfferWallAndNothingElse) {
    const int gemsBefore = Player().premiumCurrency;
    Util::OpenStore();
    Tap("PopupStore/OfferWall");
    // Taken while the wall is open over the store, so that the list can be compared once the wall
    // has gone.
    const std::vector<std::string> under = OpenPopups();
    ASSERT_TRUE(CanTap("TestOfferWall/Close"));

    Back();
    EXPECT_FALSE(CanTap("TestOfferWall/Close"));
    EXPECT_EQ(OpenPopups(), under);
    // Leaves time for a late payment to show up, as nothing was completed on the wall.
    Step(1);
    EXPECT_EQ(Player().premiumCurrency, gemsBefore);
}

}  // namespace
