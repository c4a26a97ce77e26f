/*
 * Checks how granted rewards are shown and paid: popups queue up one after another, lead on to the
 * screens where the reward is used, and offer a video that multiplies grabbed coins. Rewards enter
 * either through RewardManager or, for grabbed coins, straight through the coin popup. The last
 * two tests kill the game around a video's payment and check the balance after relaunch, where
 * coins must be neither lost nor paid twice.
 */
#include "platform/desktop/stand_in_ads.h"
#include "platform/preferences.h"
#include "progression/catalogs/item_catalogs.h"
#include "progression/rewards/reward_keys.h"
#include "progression/rewards/reward_manager.h"
#include "screens/rewards/popup_get_coin_controller.h"
#include "support/play_test.h"
#include "ui/badges/notification_button_manager.h"
#include "ui/popups/find_popup.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

class RewardPopupsTest : public PlayTest {
protected:
    static Reward Prize(std::string type, std::string itemId, int quantity = 1) {
        return {.rewardId = "REWARD_TEST", .type = std::move(type), .itemId = std::move(itemId), .quantity = quantity};
    }

    // Hands over the whole list in one call, then gives the first popup half a second to open.
    void Give(const std::vector<Reward>& rewards) {
        RewardManager::Instance()->RewardPlayer(AllRows(rewards), true);
        Step(0.5);
    }

    // Opens the coin popup directly with the given amount, without playing the claw for it.
    void GrabCoins(int amount) {
        platform::Prefs().SetInt(reward_keys::kGotCoin, 1);
        const Coin coin(*CoinManager::Instance()->GetOneById("COIN_01"), amount);
        FindPopup<PopupGetCoinController>()->Init(coin, true, true, true, true);
        Step(0.5);
    }
};

TEST_F(RewardPopupsTest, EveryRewardGetsItsTurnHoweverThePreviousOneIsClosed) {
    StartWith(Profile().TutorialDone().Gems(0));
    // Nine rewards lead to seven popups: the single gem and the unknown currency get none. The
    // gems are 1 + 3 x 10 = 31, in the balance before any popup is closed.
    Give({Prize("TOY", "TOY_1007"), Prize("GEM", "GEM_01"), Prize("HAT", "HAT_005"), Prize("HAT", "HAT_006"),
          Prize("HAT", "HAT_007"), Prize("INGAMECURRENCY", "unheard_of"), Prize("INGAMECURRENCY", "tickets", 3),
          Prize("PUZZLE", ""), Prize("GEMS", "GEM_10", 3)});
    EXPECT_EQ(Player().premiumCurrency, 31);

    const std::pair<const char*, std::string> turns[]{
        {"PopupCollectEgg", "Collect"}, {"PopupGetHat", "Close"},           {"PopupGetHat", "back"},
        {"PopupGetHat", "Close"},       {"PopupGetInGameCurrency", "back"}, {"PopupGetPuzzle", "Collect"}};
    for (const auto& [popup, wayOut] : turns) {
        ASSERT_THAT(OpenPopups(), ElementsAre(popup));
        // Alternates between the popup's own button and the back key, since either must let the
        // next reward through.
        wayOut == "back" ? Back() : Tap(popup + ("/" + wayOut));
        Step(0.5);
    }
    // Counts the GEMS reward alone, not the single gem that came with it.
    EXPECT_EQ(TextAt("PopupGetGem/Amount"), "30");
    Tap("PopupGetGem/Collect");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(Player().premiumCurrency, 31);
    // The hats were closed without being worn, so their badge stays. Wearing one clears it, as the
    // next test shows.
    EXPECT_TRUE(NotificationButtonManager::Instance()->HasBeenNotified(NotifyButtons::HATS));
}

TEST_F(RewardPopupsTest, ThePopupsLeadToWhereTheirRewardsAreUsed) {
    StartWith(Profile().TutorialDone());
    Give({Prize("HAT", "HAT_005"), Prize("PUZZLE", "")});
    Tap("PopupGetHat/Wear");
    EXPECT_EQ(Player().currentHat, "HAT_005");
    EXPECT_FALSE(NotificationButtonManager::Instance()->HasBeenNotified(NotifyButtons::HATS));
    Tap("ViewPuzzle");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupPuzzleGallery"));
    Back();

    Give({Prize("INGAMECURRENCY", "tickets", 5)});
    Tap("GoToHats");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupHatSelector"));
}

TEST_F(RewardPopupsTest, ARewardThatArrivesWhileItsPopupIsOpenIsShown) {
    StartWith(Profile().TutorialDone());
    Give({Prize("INGAMECURRENCY", "tickets", 3)});
    Give({Prize("INGAMECURRENCY", "tickets", 4)});
    // The second reward replaces the amount on show rather than adding to it: 4, not 7.
    EXPECT_EQ(TextAt("PopupGetInGameCurrency/Amount"), "4");

    Give({Prize("TOY", "TOY_1007")});
    Give({Prize("TOY", "TOY_1008")});
    EXPECT_TRUE(IsOpen("PopupCollectEgg"));
}

TEST_F(RewardPopupsTest, AVideoMultipliesGrabbedCoinsAtMostOnceAMinute) {
    StartWith(Profile().TutorialDone().Coins(0));
    // Waits out the minute between videos, so that the first offer is open.
    Step(60);
    GrabCoins(40);
    Tap("PopupGetCoin/WatchAd");
    // The grab pays 40 and the video twice that again: 40 + 80 = 120, with the 80 on show.
    WaitUntil([] { return Player().coins == 120; });
    EXPECT_EQ(TextAt("PopupGetCoin/Amount"), "80");
    Tap("PopupGetCoin/Collect");

    GrabCoins(5);
    EXPECT_FALSE(CanTap("PopupGetCoin/WatchAd"));
    Back();
    Step(60);
    // The minute is over, but coins from a reward carry no video offer. The grab after it has one,
    // so the refusal here isn't the cooldown's.
    Give({Prize("COINS", "COIN_REWARD_01")});
    EXPECT_FALSE(CanTap("PopupGetCoin/WatchAd"));
    Back();
    GrabCoins(5);
    EXPECT_TRUE(CanTap("PopupGetCoin/WatchAd"));
}

// A kill in the second between the video's end and its answer, or just after the answer has paid.
TEST_F(RewardPopupsTest, CoinsThatAVideoEarnedArePaidOnceWhenTheGameIsKilledBeforeOrAfterItsAnswer) {
    // At 0.3 seconds the answer is still to come and just the grabbed 40 are there; at 1.5 it has
    // paid. Both must end at 120.
    for (const auto& [secondsAfterTheVideo, coinsAtTheKill] : {std::pair{0.3, 40}, std::pair{1.5, 120}}) {
        SCOPED_TRACE(secondsAfterTheVideo);
        StartWith(Profile().TutorialDone().Coins(0));
        Step(60);
        GrabCoins(40);
        Tap("PopupGetCoin/WatchAd");
        Step(platform::StandInAds::kAdSeconds + secondsAfterTheVideo);
        ASSERT_EQ(Player().coins, coinsAtTheKill);

        RelaunchAfterAKill();
        EnterMachine();
        EXPECT_EQ(Player().coins, 120);
        // A second kill shows that the first relaunch settled the debt for good.
        RelaunchAfterAKill();
        EnterMachine();
        EXPECT_EQ(Player().coins, 120);
    }
}

// The moments at which a kill can leave a promise behind: before the coins were granted, or after.
TEST_F(RewardPopupsTest, APromiseLeftByAKillIsPaidUnlessTheLastSaveHoldsIt) {
    StartWith(Profile().TutorialDone().Coins(0));
    const struct {
        std::optional<double> payingSecondsAfterTheSave;
        // Without a paying time the coins were never granted, so 9 are due. A time after the last
        // save means that the save lacks them, so 9 again. A time before it means that the save
        // holds them, so nothing.
        int paid;
    } kills[]{{std::nullopt, 9}, {1, 9}, {-1, 0}};
    for (const auto& kill : kills) {
        PlayerManager::Instance()->SavePlayerOnExit();
        const engine::DateTime saved = Player().LastSavedTime;
        // The balance carries over from one kill to the next: 0, then 9, then 18, where it stays.
        const int before = Player().coins;
        platform::Prefs().SetInt("VideoCoinsOwed", 9);
        if (kill.payingSecondsAfterTheSave)
            platform::Prefs().SetString("VideoCoinsPaying", saved.AddSeconds(*kill.payingSecondsAfterTheSave).ToIso());
        // Writes the promise out before the kill, which would otherwise take it along.
        platform::Prefs().Flush();
        RelaunchAfterAKill();
        EnterMachine();
        EXPECT_EQ(Player().coins, before + kill.paid);
        EXPECT_FALSE(platform::Prefs().HasKey("VideoCoinsOwed"));
    }
}

}  // namespace
