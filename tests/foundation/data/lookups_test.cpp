/*
 * Checks the lookups that choose rows of the game data by toys, rarity, tier or weight. The tests
 * add rows under the machine or pool "TEST", so that the shipped rows do not mix with theirs, and
 * set patchData before booting because the data is loaded during the start. Several lookups also
 * depend on the player's state, such as a finished tutorial or finished puzzles, so the order of
 * calls within a test matters.
 */
#include "foundation/utils/utils.h"
#include "support/log_lines.h"
#include "support/managers_test.h"

using namespace testing;

namespace {

using LookupsTest = ManagersTest;

TEST_F(LookupsTest, ContentIsTheSecondHighestTierUntilThePuzzlesAreDone) {
    BootWith();
    // The tiers are out of order on purpose, so a lookup that trusts the order of rows gives
    // itself away.
    const std::vector<ContentData> content{{.amountOfToys = 10}, {.amountOfToys = 0}, {.amountOfToys = 5}};
    const auto tiersFor = [&](int toys) {
        return Column(ContentData::FilterContentByToysAmount(AllRows(content), toys), &ContentData::amountOfToys);
    };
    // Until the puzzles are done the number of toys has no say: of 0, 5 and 10 the second highest
    // is 5, for no toys as for 50.
    EXPECT_THAT(tiersFor(0), ElementsAre(5));
    EXPECT_THAT(tiersFor(50), ElementsAre(5));

    while (!Player().AreAllPuzzleCompletedForMachine()) Player().GrantNewPuzzlePiece();
    // From here on the highest tier reached counts, the bound included: 7 toys reach 5, and 10
    // reach 10.
    EXPECT_THAT(tiersFor(0), ElementsAre(0));
    EXPECT_THAT(tiersFor(7), ElementsAre(5));
    EXPECT_THAT(tiersFor(10), ElementsAre(10));
}

TEST_F(LookupsTest, AHatchingTimeIsDrawnOnceAndScalesItsPrice) {
    patchData = [](Datamodel& data) {
        for (const int tier : {0, 10, 20}) {
            EggTime& row = data.Items.EggTime.emplace_back();
            std::tie(row.machineId, row.rarity, row.toysUnlockedAmount) = std::tuple("TEST", "RARE", tier);
            std::tie(row.timeMin, row.timeMax, row.coinsSpeedUpCost) = std::tuple(100, 300, 95);
        }
    };
    Boot();
    LogLines log;
    // Asked before TutorialDone, with the whole time left, which costs 100 further down; the
    // tutorial has a price of its own.
    EXPECT_EQ(EggTime::GetCoinCost(0, "RARE", 1, "TEST"), 10) << "in the tutorial";
    EXPECT_THAT(log.Lines(), Not(Contains(StartsWith("Amount:")))) << "the tutorial's price is not the table's";
    Player().TutorialDone();
    // The price is the table's 95 times the share of time left, brought to a multiple of ten: 0.3
    // gives 28.5 and so 30, 1.0 gives 95 and so 100. With nothing left it still costs 10.
    for (const auto& [left, price] : {std::pair(0.0f, 10), {0.3f, 30}, {1.0f, 100}})
        EXPECT_EQ(EggTime::GetCoinCost(0, "RARE", left, "TEST"), price);
    EXPECT_THAT(log.Lines(), Contains("Amount: 0 _ Rarity: RARE_ Cost: 95").Times(3));
    for (const auto& [toys, tier] : {std::pair(9, 0), {10, 10}, {25, 20}})
        EXPECT_EQ(EggTime::GetUnlockedAmount(toys, "TEST"), tier);

    // Twelve toys fall to the tier 10 row, whose time has not been drawn so far.
    const EggTime& row = *EggTime::GetEggTimeByAmountAndRarity(12, "RARE", "TEST");
    const int seconds = row.time();
    EXPECT_THAT(seconds, AllOf(Ge(100), Lt(300)));
    EXPECT_EQ(row.time(), seconds);
    // Drawing the time also rewrites the price in the row, in proportion to the middle of 100 and
    // 300. A draw of 250 seconds makes it 95 * 250 / 200 = 118, with the fraction dropped.
    EXPECT_EQ(row.coinsSpeedUpCost, 95 * seconds / 200);
    // The line tells the count of toys asked for, and the price as the draw left it.
    EggTime::GetCoinCost(12, "RARE", 1, "TEST");
    EXPECT_THAT(log.Lines(), Contains(fmt::format("Amount: 12 _ Rarity: RARE_ Cost: {}", row.coinsSpeedUpCost)));
    // The drawn time belongs to the row itself: a copy does not take it along and draws its own.
    EXPECT_NE(EggTime(row).time(), seconds);
    // A rarity without a row is an error in the data, so the lookup throws instead of returning
    // null.
    EXPECT_THROW(EggTime::GetEggTimeByAmountAndRarity(0, "EPIC", "TEST"), DataError);
}

TEST_F(LookupsTest, PoolsAreDrawnByWeightWithoutRepeats) {
    patchData = [](Datamodel& data) {
        for (const int weight : {0, 1, 9})
            data.Rewards.Reward.push_back({.rewardId = "TEST", .type = "PUZZLE", .weight = weight});
    };
    BootWith();
    // Five are asked for and two come: the row of weight 0 cannot be drawn, and no row is drawn
    // twice.
    EXPECT_THAT(Column(Reward::GetRandomRewardById("TEST", 5), &Reward::weight), UnorderedElementsAre(1, 9));

    int heavy = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        heavy += Reward::GetRandomRewardById("TEST", 1).at(0)->weight == 9;
        ASSERT_FALSE(Utils::IsChanceSuccess(0));
        ASSERT_TRUE(Utils::IsChanceSuccess(100));
    }
    // Nine parts in ten of 1000 draws make 900. The standard deviation is about 9.5, so a margin
    // of 40 is wider than four of them.
    EXPECT_NEAR(heavy, 900, 40);
}

TEST_F(LookupsTest, EachTableHasItsOwnRuleForTiers) {
    patchData = [](Datamodel& data) {
        // A copy rather than a reference, since the push_back calls below may move the table's
        // rows in memory.
        const Boost boost = data.Minigame.Boost.front();
        // With 12 toys the rows 0, 10 and 5 are reached and 20 is not. As 5 comes after 10, the
        // last row reached and the highest one differ, which tells the rules apart.
        for (const int tier : {0, 10, 5, 20}) {
            data.Areas.ResetContentTime.push_back({.amountOfToys = tier, .machineId = "TEST"});
            data.Minigame.Boost.push_back(
                {.id = "TEST", .currentMachineUnlockedToys = tier, .currencyName = boost.currencyName});
            data.Items.EggRewardOnDuplicate.push_back(
                {.id = "TEST", .amountOfToys = tier, .rewardOnDuplicate = data.Rewards.Reward[0].rewardId});
        }
    };
    BootWith();
    EXPECT_EQ(ResetContentTime::GetByToysAmount("TEST", 12)->amountOfToys, 5) << "the last that is reached";
    EXPECT_EQ(Boost::GetBoostPerAmountOfToys("TEST", 12)->currentMachineUnlockedToys, 10) << "the highest";
    std::set<int> tiers;
    // The choice is random, so the set gathers what a hundred draws bring: all three tiers
    // reached, and not 20.
    for (int draw = 0; draw < 100; ++draw) tiers.insert(Egg::GetEggRewardOnDuplicate("TEST", 12)->amountOfToys);
    EXPECT_THAT(tiers, ElementsAre(0, 5, 10)) << "any";
}

}  // namespace
