/*
 * Plays the hat shop through its controls and checks what the player then owns, pays and sees. A
 * test first launches the game with StartWith on a prepared player, because taps and reads of the
 * record need a running game. It then drives the shelf by control name or by swipe, and compares
 * the player's goods, the open popups and the links recorded by the platform. The shelf and the
 * gacha share one popup, with the gacha lying before page 1, so swipes reach both.
 */
#include <set>

#include "platform/call_recorder.h"
#include "progression/rewards/reward_manager.h"
#include "shop_test.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class HatShelfTest : public ShopTest {
protected:
    // The drag is centred on x = 270: Swipe(200) runs from 170 to 370 and turns to a later page,
    // while a negative distance turns back. The step afterwards gives the page time to move before
    // the next check.
    void Swipe(float by) {
        game->Drag({270 - by / 2, 250}, {270 + by / 2, 250}, 0.2);
        Step(0.2);
    }

    void OpenGacha() {
        Tap("HatsButton");
        Tap("GachaPage");
    }

    static std::vector<std::string> Links() { return platform::Calls().Take(platform::CallKind::Link); }
};

TEST_F(HatShelfTest, PagesTurnByButtonAndByOneSwipeEach) {
    StartWith(Regular());
    // The menu is a second way in; Back closes what it opened, so that the button's own way is
    // tried next.
    Tap("MenuButton");
    Tap("MenuHats");
    Back();
    Tap("HatsButton");
    EXPECT_EQ(TextAt("Owned/Amount"), "1/34");
    EXPECT_TRUE(IsShown("Selected/Wearing"));

    Swipe(200);
    EXPECT_TRUE(CanTap("HAT_012/Select"));
    Tap("HAT_012/Select");
    EXPECT_EQ(TextAt("Selected/Hint/Text"), "Find it in the Hats Machine");
    Tap("Page3");
    // Page 3 is the last, so this swipe must leave it in place. Three swipes back then pass pages
    // 2 and 1 and end on the gacha.
    Swipe(200);
    EXPECT_TRUE(CanTap("HAT_033/Select"));
    for (int page = 3; page > 0; --page) Swipe(-200);
    EXPECT_TRUE(CanTap("SpinForGems"));
}

TEST_F(HatShelfTest, HatsAreHadForFreeForCoinsForGemsForMoneyAndForALink) {
    // The coins and gems are the price as a positive number, since the check subtracts the balance
    // after from the balance before.
    struct Way {
        int page;
        std::string hat;
        std::vector<std::string> taps;
        int coins, gems;
    };
    const Way ways[]{{1, "HAT_001", {"TakeFree"}, 0, 0},
                     {1, "HAT_002", {"Offer/Buy", "PopupConfirmBuyHat/Buy"}, 150, 0},
                     {1, "HAT_003", {"Offer/Buy", "PopupConfirmBuyHat/Buy"}, 0, 20},
                     {2, "HAT_017", {"BuyWithMoney", "DeviceSheets/Buy"}, 0, 0},
                     {2, "HAT_018", {"Download"}, 0, 0}};
    StartWith(Regular());
    for (const Way& way : ways) {
        SCOPED_TRACE(way.hat);
        // Read anew for each row, so that an earlier row's price does not count in this one.
        const int coins = Coins(), gems = Gems();
        OpenHat(way.page, way.hat);
        for (const std::string& control : way.taps) Tap(control);
        EXPECT_TRUE(Owns(way.hat));
        EXPECT_EQ(coins - Coins(), way.coins);
        EXPECT_EQ(gems - Gems(), way.gems);
        EXPECT_THAT(OpenPopups(), ElementsAre("PopupHatSelector", "PopupGetHat"));
        Tap("PopupGetHat/Close");
        // Once the hat is owned, the control that began the deal must be gone, or it could be had
        // twice.
        EXPECT_FALSE(CanTap(way.taps.front()));
    }
    EXPECT_THAT(Links(), SizeIs(1));
    // The starting hat and the five from the table make six.
    EXPECT_EQ(TextAt("Owned/Amount"), "6/34");

    OpenHat(1, "HAT_011");
    Tap("Offer/Buy");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupHatSelector", "PopupStore")) << "too few gems";
}

TEST_F(HatShelfTest, AWornHatShowsOnTheShelfAndOnTheClaw) {
    StartWith(Regular().Record([](PlayerData& player) { player.ownedHats = {"HAT_000", "HAT_014"}; }));
    Tap("HatsButton");
    EXPECT_TRUE(IsShown("Pages/Page2/Badge"));
    OpenHat(2, "HAT_014");
    Tap("Selected/Wear");
    EXPECT_TRUE(IsShown("Selected/Wearing"));
    EXPECT_FALSE(CanTap("Selected/Wear"));
    Tap("PopupHatSelector/Close");

    EXPECT_EQ(Player().currentHat, "HAT_014");
    // The shelf is closed by now, so this is the hat as worn outside it.
    EXPECT_TRUE(IsShown("hat_014"));
    Tap("HatsButton");
    EXPECT_TRUE(CanTap("HAT_014/Select")) << "opens on the worn hat's page";
    EXPECT_FALSE(IsShown("Pages/Page2/Badge"));
}

TEST_F(HatShelfTest, AMinorIsAskedBeforeAHatsLinkOpens) {
    StartWith(Regular().Pref("PlayerAge", 9));
    OpenHat(2, "HAT_018");
    Tap("Download");
    EXPECT_THAT(Links(), SizeIs(0));
    Tap("Accept");
    EXPECT_THAT(Links(), SizeIs(1));
}

// Seven tickets pay for one spin at five and leave two, so the later spins cost 30 gems each. A
// stock of 4, for example, would leave 300 - 90 = 210 gems. The 300 gems cover ten such spins, so
// a stock above 11 needs a larger start.
TEST_F(HatShelfTest, TheGachaSellsEachOfItsHatsOnceAndThenIsSoldOut) {
    StartWith(Regular().Gems(300).Record(WithTickets(7)));
    Tap("GachaReminder");
    const int stock = static_cast<int>(RewardManager::Instance()->GetUniqueRewardsByKey("REWARD_HAT_GACHA").size());
    for (int spin = 0; spin < stock; ++spin) {
        EXPECT_EQ(CanTap("SpinForTickets"), spin == 0);
        Tap(spin == 0 ? "SpinForTickets" : "SpinForGems");
        WaitForPopup("PopupGetHat");
        Tap("PopupGetHat/Close");
    }
    // The set drops duplicates, so a hat drawn twice would make the count fall short of the
    // starting hat plus the stock.
    EXPECT_EQ(std::set(Player().ownedHats.begin(), Player().ownedHats.end()).size(), 1u + stock);
    EXPECT_EQ(Tickets(), 2);
    EXPECT_EQ(Gems(), 300 - 30 * (stock - 1));
    EXPECT_TRUE(IsShown("SoldOut"));
    EXPECT_FALSE(CanTap("SpinForGems"));
}

TEST_F(HatShelfTest, NothingOnTheShelfInterruptsASpinOrStartsAnother) {
    StartWith(Regular().Record(WithTickets(5)));
    OpenGacha();
    TapAtOnce("SpinForGems");
    // These come while the gem spin is still running. Five tickets would pay for a second spin, so
    // the unchanged tickets and the count of two hats below show that none began.
    for (const char* control : {"SpinForTickets", "Page1", "PopupHatSelector/Close"}) TapAtOnce(control);
    Swipe(200);
    EXPECT_TRUE(IsShown("Gacha/Stage"));

    Tap("PopupGetHat/Wear");
    EXPECT_EQ(Hats(), 2);
    EXPECT_EQ(Tickets(), 5);
    EXPECT_EQ(Player().currentHat, Player().ownedHats.back());
    EXPECT_TRUE(IsShown("Selected/Wearing"));
}

// A spin takes five tickets: the first reward makes four, and its popup offers no way to the
// gacha; the second makes five, and it does.
TEST_F(HatShelfTest, EnoughTicketsLeadFromTheirPopupToTheGacha) {
    StartWith(Regular().Record(WithTickets(3)));
    Reward ticket;
    ticket.type = "INGAMECURRENCY";
    ticket.itemId = "tickets";
    ticket.quantity = 1;
    RewardManager::Instance()->RewardPlayer({&ticket}, true);
    Step(0.5);
    EXPECT_FALSE(CanTap("GoToHats"));
    Back();

    RewardManager::Instance()->RewardPlayer({&ticket}, true);
    Tap("GoToHats");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupHatSelector"));
    EXPECT_TRUE(CanTap("SpinForTickets"));
}

TEST_F(HatShelfTest, TheGachaReminderKeepsQuietForThreeDaysAfterATap) {
    StartWith(Regular().Gems(100));
    Tap("GachaReminder");
    // The restarts add up, so the reminder stays hidden after one and two days and is back on the
    // third.
    for (int day = 1; day <= 3; ++day) {
        Restart(kDay);
        Step(1.5);
        EXPECT_EQ(CanTap("GachaReminder"), day == 3);
    }
}

}  // namespace
