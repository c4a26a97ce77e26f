/*
 * Checks how reward rows become coins, toys, hats and puzzle pieces, and what is given when a row
 * can't be used as it stands. Tests add their own rows through BootWithRewards, pay them by key,
 * and compare the player's holdings before and after. The preferences matter too: they tell the
 * manager where a reward came from and which machine got the last piece.
 */
#include "progression/rewards/reward_manager.h"

#include "progression/rewards/reward_keys.h"
#include "support/managers_test.h"

namespace {

using testing::AllOf, testing::AnyOf, testing::ElementsAre, testing::Ge, testing::IsEmpty, testing::Le;

class RewardManagerTest : public ManagersTest {
protected:
    // Boots with these rows added to the data.
    void BootWithRewards(std::vector<Reward> rows, std::function<void(Datamodel&)> change = {}) {
        // Captures by copy, because patchData is kept after this function has returned. The extra
        // change runs last and so can refer to the new rows.
        patchData = [=](Datamodel& data) {
            data.Rewards.Reward.insert(data.Rewards.Reward.end(), rows.begin(), rows.end());
            if (change) change(data);
        };
        BootWith();
    }

    static Reward Row(std::string key, std::string type, std::string itemId, int quantity = 1) {
        // The values are matched to the fields of Reward by position, so a change in their order
        // must be repeated here.
        return {{}, std::move(key), std::move(type), std::move(itemId), 1, quantity};
    }

    static RewardManager& Rewards() { return *RewardManager::Instance(); }

    static int CoinsPaid(const std::string& key, const std::string& source) {
        // RewardPlayer isn't told the source. It finds it under this key, which must therefore be
        // written before the call.
        platform::Prefs().SetString(reward_keys::kLastEggToOpen, source);
        const int before = Player().GetCoins();
        Rewards().RewardPlayer(key);
        return Player().GetCoins() - before;
    }

    // Grants pieces directly to the player, past the RewardManager, until no puzzle of the machine
    // can take another.
    static void CompletePuzzles(const std::string& machineId) {
        while (Player().IsAbleToReceivePuzzlePieceInTheMachine(machineId)) Player().GrantNewPuzzlePiece(machineId);
    }
};

TEST_F(RewardManagerTest, CoinsAreSizedByTheirSourceAndLeaveTheRowAlone) {
    BootWithRewards({Row("SEVEN", "COINS", "COIN_REWARD_01", 7), Row("HOARD", "COINS", "COIN_3000_REWARD", 5)});
    GiveToys("MACHINE_0001", 20);
    const int price = EggTime::GetCoinCost(20, "EPIC", 0.99f, "MACHINE_0001");

    // The amounts are random, so each source is tried 20 times against its limits.
    for (int draw = 0; draw < 20; ++draw) {
        // An egg pays 15 to 30 percent of the price, with 1 coin allowed for rounding: a price of
        // 1000 would allow 150 to 301.
        EXPECT_THAT(CoinsPaid("SEVEN", "EGG_003"), AllOf(Ge(price * 0.15), Le(price * 0.3 + 1)));
        EXPECT_THAT(CoinsPaid("SEVEN", "DailySpin"), AnyOf(25, 50));
    }
    // Still the row's own 7 after 40 payments of other sizes, so the sizing never wrote into the
    // data.
    EXPECT_EQ(CoinsPaid("SEVEN", "DAILYCHECKLIST"), 7);
    // This item pays 3000 from any source, and the row's quantity of 5 has no effect.
    for (const char* source : {"EGG_003", "DailySpin", "DAILYCHECKLIST"}) EXPECT_EQ(CoinsPaid("HOARD", source), 3000);

    // One toy more crosses a limit, and both spin amounts double.
    GiveToys("MACHINE_0001", 21);
    EXPECT_THAT(CoinsPaid("SEVEN", "DailySpin"), AnyOf(50, 100));
    Boot();
    EXPECT_FALSE(platform::Prefs().HasKey(reward_keys::kLastEggToOpen));
}

TEST_F(RewardManagerTest, ToysComeOnlyFromWorldsThatThePlayerHasReachedAndAreSaved) {
    BootWithRewards({Row("FAR", "TOY", "TOY_2100")});
    // World 2 isn't reached yet, so an ordinary chest takes the place of its toy.
    EXPECT_EQ(Rewards().RewardPlayerRandomAmountOfRewards("FAR", 1, false).at(0).rewardId, "REWARD_CHEST_NORMAL");

    GiveToys("MACHINE_0001", Machine::GetMachineById("MACHINE_0002")->toysToUnlockAmount);
    Step();
    Rewards().RewardPlayerRandomAmountOfRewards("FAR", 1, false);
    Step();
    // Reads the saved file and not the live record, after a step that lets the save happen.
    EXPECT_THAT(Player().GetDataFromJsonFile().collectedToys, testing::Contains("TOY_2100"));
}

TEST_F(RewardManagerTest, UniqueDrawsRepeatNothingUntilAllIsOwnedAndThenConsole) {
    BootWithRewards({Row("PAIR", "HAT", "HAT_005"), Row("PAIR", "TOY", "TOY_1100")});
    Rewards().RewardPlayerUniqueReward("PAIR", 1, false);
    Rewards().RewardPlayerUniqueReward("PAIR", 1, false);
    // The two draws may come in either order, but together they must exhaust the pair.
    EXPECT_THAT(Rewards().GetUniqueRewardsByKey("PAIR"), IsEmpty());

    Rewards().RewardPlayerUniqueReward("PAIR", 1, false);
    // The consolation may be gems or tickets, so only their sum is checked.
    EXPECT_GT(Player().GetPremiumCurrency() + Player().GetInGameCurrencyAmount("tickets"), 0);
}

TEST_F(RewardManagerTest, APieceGoesToItsWorldThenToTheCurrentOneAndCompletionPaysOnce) {
    BootWithRewards({Row("PIECE_WORLD2", "PUZZLE", "")});
    Rewards().RewardPlayer("PIECE_WORLD2");
    EXPECT_EQ(Player().GetPuzzleUnlockedPiecesAmount("WORLD_002_PUZZLE_01"), 1);
    EXPECT_EQ(platform::Prefs().GetString(reward_keys::kLastPuzzleMachine), "MACHINE_0002");

    CompletePuzzles("MACHINE_0002");
    // World 2 has no room left, so the same key now feeds the current machine, and the note of the
    // last puzzle machine is removed.
    Rewards().RewardPlayer("PIECE_WORLD2");
    EXPECT_EQ(Player().GetPuzzleUnlockedPiecesAmount("WORLD_001_PUZZLE_01"), 1);
    EXPECT_FALSE(platform::Prefs().HasKey(reward_keys::kLastPuzzleMachine));

    CompletePuzzles("MACHINE_0001");
    for (const char* key : {"PIECE_WORLD2", "REWARD_PUZZLE_PIECE"}) {
        // Read afresh for each key, because each one adds a gem of its own once no puzzle can take
        // a piece.
        const int gems = Player().GetPremiumCurrency();
        EXPECT_THAT(Rewards().RewardPlayer(key), IsEmpty());
        EXPECT_EQ(Player().GetPremiumCurrency(), gems + 1) << key;
    }
}

TEST_F(RewardManagerTest, BrokenDataIsReportedAndSkipped) {
    // CIRCLE gives a toy whose duplicate reward is CIRCLE again. GHOST has an unknown toy before a
    // good row of gems.
    BootWithRewards({Row("CIRCLE", "TOY", "TOY_1000"), Row("GHOST", "TOY", "TOY_9999"), Row("GHOST", "GEMS", "GEM_10")},
                    [](Datamodel& data) { data.Items.Toy.front().rewardOnDuplicateId = "CIRCLE"; });
    errors.Take();  // The data check has had its say.
    // The toy must be owned already, or CIRCLE would simply give it and never come round to
    // itself.
    Player().GrantItem("TOY_1000");

    Rewards().RewardPlayer("CIRCLE");
    Rewards().RewardPlayer("GHOST");

    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("CIRCLE"), testing::HasSubstr("TOY_9999")));
    // The bad row of GHOST is skipped by itself, and the gems beside it are still paid.
    EXPECT_EQ(Player().GetPremiumCurrency(), 10);
}

}  // namespace
