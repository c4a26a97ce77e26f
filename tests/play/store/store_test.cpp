#include "shop_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class StoreTest : public ShopTest {
protected:
    // The store goes down after the launch but before the machine is entered, so the scene under
    // test starts with no store to talk to.
    void StartWithTheStoreDown() {
        Launch(Regular());
        Store().down = true;
        EnterMachine();
    }
};

TEST_F(StoreTest, GemsAreBoughtWithMoneyAndExchangedForCoins) {
    StartWith(Regular().Gems(0));
    Tap("StoreButton");

    Tap("gemssmall/Buy");
    Tap("DeviceSheets/Cancel");
    EXPECT_EQ(Gems(), 0);
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupStore"));

    // With 0 gems the exchange must change nothing and leave just the store open.
    Tap("coins50/Buy");
    Tap("PopupBuyCoins/Buy");
    EXPECT_EQ(Coins(), 1000) << "without the gems";
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupStore"));

    Tap("gemssmall/Buy");
    Tap("DeviceSheets/Buy");
    EXPECT_EQ(Gems(), 55);
    EXPECT_EQ(TextAt("PopupGetGem/Amount"), "55");
    BackTo("PopupStore");

    // The pack costs 50 gems and gives 1750 coins: 55 - 50 = 5 and 1000 + 1750 = 2750.
    Tap("coins50/Buy");
    Tap("PopupBuyCoins/Buy");
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(Coins(), 2750);
    EXPECT_EQ(TextAt("PopupGetCoin/Amount"), "1750");
}

TEST_F(StoreTest, ItAlsoSellsAmongTheWorlds) {
    StartWith(Regular());
    Tap("WorldsButton");
    WaitUntil([] { return drive::ActiveScene() == "WorldSelectorScene"; });
    for (const char* control : {"AddGems", "gemstiny/Buy", "DeviceSheets/Buy"}) Tap(control);
    // 60 gems from the profile and 20 from the tiny pack.
    EXPECT_EQ(Gems(), 80);
}

TEST_F(StoreTest, OfflineItSaysSoAndItsRetryBringsTheGemPacks) {
    StartWithTheStoreDown();
    Tap("StoreButton");
    EXPECT_THAT(VisibleTexts(), Contains("No connection"));
    EXPECT_FALSE(CanTap("gemstiny/Buy"));
    // Coin packs are paid for in gems, so they stay on sale without a connection.
    EXPECT_TRUE(CanTap("coins10/Buy"));

    // A retry while the store is still down must not bring the gem packs.
    Tap("Retry");
    EXPECT_FALSE(CanTap("gemstiny/Buy"));

    Store().down = false;
    Tap("Retry");
    EXPECT_THAT(TextAt("gemstiny/Buy/Label"), testing::HasSubstr("$"));
    Tap("gemstiny/Buy");
    Tap("DeviceSheets/Buy");
    EXPECT_EQ(Gems(), 80);
}

TEST_F(StoreTest, APurchaseThatCannotStartLeavesTheScreenFree) {
    StartWithTheStoreDown();
    OpenHat(2, "HAT_017");
    EXPECT_EQ(TextAt("BuyWithMoney/Label"), "No connection");
    Tap("BuyWithMoney");
    // Nothing may be left lying over the hat selector after the failed attempt, or the player
    // could not go on.
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupHatSelector"));
    EXPECT_FALSE(Owns("HAT_017"));
}

TEST_F(StoreTest, TheStarterPackRunsForTheSecondDay) {
    StartWith(Regular());
    EXPECT_FALSE(CanTap("StarterPack"));

    // From 10:00, 15 hours lead to 01:00 on the second day. A second later a little less than 23
    // hours remain until midnight, hence 22h.
    Skip(15 * kHour);
    Step(1);
    Tap("StarterPack");
    EXPECT_THAT(TextAt("PopupStarterPack/TimeLeft/Amount"), testing::StartsWith("22h"));
    Tap("PopupStarterPack/Buy");
    Tap("DeviceSheets/Cancel");
    EXPECT_EQ(platform::Prefs().GetInt("GotCoin"), 0);
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupStarterPack"));

    // Another day leads past the end of the offer, which must also close the popup that was left
    // open.
    Skip(kDay);
    Step(1);
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
    EXPECT_FALSE(CanTap("StarterPack"));
}

TEST_F(StoreTest, TheStarterPackEndsForGoodWhenBought) {
    StartWith(Regular().Toys(2, 8));
    PlayerManager::Instance()->ShowStarterPack();
    Tap("StarterPack");
    Tap("PopupStarterPack/Buy");
    Tap("DeviceSheets/Buy");
    EXPECT_EQ(TextAt("PopupGetCoin/Amount"), "3000");
    BackTo();
    EXPECT_EQ(Coins(), 4000);
    // The pack brings 3000 coins and 150 gems: 1000 + 3000 and 60 + 150.
    EXPECT_EQ(Gems(), 210);
    EXPECT_FALSE(CanTap("StarterPack"));

    Restart(15 * kHour);
    // Asks for the pack again, so that its absence is due to the purchase and not to nobody having
    // asked.
    PlayerManager::Instance()->ShowStarterPack();
    Step(1);
    EXPECT_FALSE(CanTap("StarterPack"));
}

// The notice that rewards can take a while belongs to a wall left without them; the news of gems comes with them.
TEST_F(StoreTest, TheOfferWallsMessagesComeInTheOrderOfWhatHappens) {
    StartWith(Regular());
    const int before = Gems();
    // Reads the number on display, whereas Gems() reads the player's data; the two are checked
    // separately.
    const auto counter = [] { return std::stoi(TextAt("Currencies/Gems/Amount")); };
    Tap("StoreButton");
    Tap("OfferWall");
    Tap("DeviceSheets/Close");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupOfferWallExit"));
    Tap("PopupOfferWallExit/Ok");

    Tap("StoreButton");
    Tap("OfferWall");
    Tap("DeviceSheets/Complete");
    WaitForPopup("PopupOfferWallSuccess");
    Step(1.5);
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupOfferWallSuccess"));
    EXPECT_EQ(counter(), before + platform::StandInAds::kOfferGems);
    Tap("PopupOfferWallSuccess/Ok");
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
    EXPECT_EQ(Gems(), before + platform::StandInAds::kOfferGems);
}

TEST_F(StoreTest, TheOfferWallPaysOnceHoweverItsPopupIsLeft) {
    StartWith(Regular());
    const std::function<void()> waysOut[]{[&] { Tap("PopupOfferWallSuccess/Ok"); }, [&] { Back(); },
                                          [&] { Restart(); }};
    int expected = Gems();
    for (const auto& leave : waysOut) {
        Tap("StoreButton");
        Tap("OfferWall");
        Tap("DeviceSheets/Complete");
        WaitForPopup("PopupOfferWallSuccess");
        leave();
        BackTo();
        // The target rises by one payout in every round, so a reward paid twice or lost on the way
        // out breaks the equality.
        EXPECT_EQ(Gems(), expected += platform::StandInAds::kOfferGems);
    }
}

}  // namespace
