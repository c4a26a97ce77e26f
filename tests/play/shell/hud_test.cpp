/*
 * Checks the currency counters by changing the wallet through PlayerManager and watching the scene
 * frame by frame. A gain sends icons flying from a set start point to the matching counter, with
 * clinks as they land, while the balance text must end on the wallet's true value. The starting
 * 1250 coins and 36 gems are the base of the amounts expected below. Sounds are read from a shared
 * record that is emptied by reading it.
 */
#include "engine/audio/play_record.h"
#include "engine/scene/scenes.h"
#include "support/play_test.h"
#include "ui/hud/currencies_controller.h"
#include "ui/hud/currency_controller.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

namespace {

class HudTest : public PlayTest {
protected:
    void SetUp() override {
        StartWith(Profile().TutorialDone().Coins(1250).Gems(36));
        Step(1);
        // Discards the sounds of the start, so that the first Clinks() counts only what its own
        // test caused.
        engine::audio::Played().sounds.Take();
    }

    static std::vector<Ref<CurrencyController>> Icons() { return engine::scenes::FindAll<CurrencyController>(); }
    // Take empties the record, so a call counts the clinks since the previous call and must not be
    // repeated for the same gain.
    static long Clinks() { return std::ranges::count(engine::audio::Played().sounds.Take(), "CoinEarned"); }
    static PlayerManager& Wallet() { return *PlayerManager::Instance(); }
};

TEST_F(HudTest, CoinsAndGemsFlyFromWhereTheyWereWonToTheirOwnCounter) {
    const auto hud = engine::scenes::FindFirst<CurrenciesController>();
    const Vec2 start{1, -2};
    CurrenciesController::SetFromFlyingCurrencyPosition(start);

    for (const bool gems : {false, true}) {
        gems ? Wallet().GiveGems(5) : Wallet().GiveCoins(5);
        WaitUntil([] { return !Icons().empty(); });
        // The Ref turns empty once the icon is destroyed, which is what ends the flight loop
        // below.
        const Ref<Node> icon = Icons().front()->GetNode();
        EXPECT_EQ(icon->Get<Image>()->sprite, Sprite(gems ? "Icons/gem" : "Icons/coin"));
        EXPECT_LT(glm::distance(icon->WorldPosition(), start), 0.8f);

        Vec2 lastSeen{};
        // The position is copied on each frame while the icon lives, because it can no longer be
        // asked for after the icon has gone.
        for (; icon; game->Frame()) lastSeen = icon->WorldPosition();
        EXPECT_LT(glm::distance(lastSeen, (gems ? hud->gemsTransform : hud->coinsTransform)->WorldPosition()), 1.2f);
        Step(1);
        EXPECT_EQ(Clinks(), 4);
        EXPECT_THAT(Icons(), testing::IsEmpty());
    }
    EXPECT_EQ(TextAt("Currencies/Coins/Amount"), "1255");
    EXPECT_EQ(TextAt("Currencies/Gems/Amount"), "41");
}

TEST_F(HudTest, AShowerOfCoinsShowsTheAmountOnce) {
    Wallet().GiveCoins(19);
    long mostAtOnce = 0;
    std::size_t mostIcons = 0;
    for (int frame = 0; frame < 120; ++frame, game->Frame()) {
        // Counts the labels reading 19 at the same moment. Many icons fly, but only one label may
        // carry the amount, and the counter itself goes from 1250 to 1269 and never rests on 19.
        mostAtOnce = std::max(mostAtOnce, std::ranges::count(VisibleTexts(), "19"));
        mostIcons = std::max(mostIcons, Icons().size());
    }
    EXPECT_GT(mostIcons, 1u);
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_EQ(TextAt("Currencies/Coins/Amount"), "1269");
}

// A gain of 1 and a loss both change the number without icons or clinks: 1250 + 1 is 1251 and 36 -
// 30 is 6.
TEST_F(HudTest, OneCoinAndSpendingOnlyCount) {
    Wallet().GiveCoins(1);
    Wallet().SpendGems(30);
    Step(0.3);
    EXPECT_THAT(Icons(), testing::IsEmpty());
    Step(1);
    EXPECT_EQ(Clinks(), 0);
    EXPECT_EQ(TextAt("Currencies/Coins/Amount"), "1251");
    EXPECT_EQ(TextAt("Currencies/Gems/Amount"), "6");
}

TEST_F(HudTest, OverlappingChangesEndOnTheBalance) {
    Wallet().GiveCoins(500);
    // Too short for the first count to finish, so the next two changes arrive while it may still
    // be running. The text must settle on 1250 + 500 - 1000 + 7 = 757.
    Step(0.2);
    Wallet().SpendCoins(1000);
    Wallet().GiveCoins(7);
    Step(2);
    EXPECT_EQ(TextAt("Currencies/Coins/Amount"), "757");
}

TEST_F(HudTest, TheMenuAndThePlusButtonsOfBothScenesOpenTheStore) {
    const auto expectStoreFrom = [this](const std::string& button) {
        Tap(button);
        EXPECT_THAT(OpenPopups(), testing::ElementsAre("PopupStore")) << button;
        Back();
    };
    Tap("MenuButton");
    expectStoreFrom("MenuStore");
    expectStoreFrom("AddCoins");

    Tap("WorldsButton");
    Step(3);
    // The rest of the test is about the other scene's own counters, so it stops here if the scene
    // did not change.
    ASSERT_EQ(drive::ActiveScene(), "WorldSelectorScene");
    EXPECT_EQ(TextAt("Currencies/Gems/Amount"), "36");
    expectStoreFrom("AddGems");
}

TEST_F(HudTest, APriceIsRedOnlyWhileItCannotBePaid) {
    Node& node = engine::scenes::ActiveTop().AddChild("Price");
    const Label& label = node.Add<Label>();
    auto& price = node.Add<NotEnoughCoinsTextTinting>();
    price.currencyToCheck = Currencies::GEM;

    // One gem more than the 36 owned gives the warning colour. The gift of one makes 37, exactly
    // the price, and the label must recolour without a new call to SetRequiredCoins.
    price.SetRequiredCoins(37);
    EXPECT_EQ(label.color, price.notEnoughColor);
    Wallet().GiveGems(1);
    EXPECT_EQ(label.color, price.originalColor);

    // PREMIUM has no balance that makes a price too high here: even 9999 keeps the original
    // colour.
    price.currencyToCheck = Currencies::PREMIUM;
    price.SetRequiredCoins(9999);
    EXPECT_EQ(label.color, price.originalColor);
}

}  // namespace
