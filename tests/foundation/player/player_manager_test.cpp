/*
 * Drives the player manager through its public calls and checks balances, slots, machines, puzzles
 * and daily tasks, together with the events it announces. The fixture starts the game with 100
 * coins before each test, and the tests then move the clock or change the record directly to reach
 * the state they need. Many checks concern calls that must change nothing, such as a refused
 * payment or a second visit.
 */
#include "support/managers_test.h"

using namespace testing;

namespace {

class PlayerManagerTest : public ManagersTest {
protected:
    void SetUp() override {
        BootWith([](PlayerData& record) { record.coins = 100; });
    }

    // Puts a task straight into the record under its type, bypassing the daily draw and replacing
    // a task already there under that key.
    static void Assign(const std::string& type, int amount) {
        Player().player.dailyTasksAssigned[type] = Task{.id = type, .taskType = type, .taskAmount = amount};
    }
};

TEST_F(PlayerManagerTest, CoinChangesAreAnnouncedRefusedOrSaturated) {
    std::vector<std::tuple<int, int, bool>> heard;
    Player().OnChangeCoins.Subscribe(
        listener, [&](int now, int old, bool granting, bool) { heard.emplace_back(now, old, granting); });

    // With false the coins are not added: the balance stays at 100, and the change is announced as
    // if it had risen from 75.
    Player().GrantCoins(25, false);
    EXPECT_TRUE(Player().SpendCoins(5));
    // After spending 5 the balance is 95, so 96 is one too many; zero and negative amounts are
    // refused as well.
    for (const int refused : {0, -5, 96}) EXPECT_FALSE(Player().SpendCoins(refused));
    Player().ChargeCurrency("COIN", -5);
    // Adding INT_MAX to 95 would overflow an int. The balance stops at INT_MAX instead.
    Player().GrantCoins(INT_MAX);

    // Three announcements in all: the refused payments and the negative charge stay silent.
    EXPECT_THAT(heard, ElementsAre(FieldsAre(100, 75, true), FieldsAre(95, 100, false), FieldsAre(INT_MAX, 95, true)));
}

TEST_F(PlayerManagerTest, InGameCurrenciesKeepToTheirCap) {
    patchData = [](Datamodel& data) { data.Minigame.Currency.push_back({.id = "stars", .max = 10}); };
    // The fixture has already started the game with the unpatched data, so it takes another start
    // for the new currency to exist.
    Boot();
    EXPECT_FALSE(Player().SpendInGameCurrency("stars", 0));
    Player().GiveInGameCurrency("stars", 8);
    // The sum must not overflow before the cap applies: 8 becomes 10, and spending 3 leaves the 7
    // expected below.
    Player().GiveInGameCurrency("stars", INT_MAX);
    EXPECT_FALSE(Player().SpendInGameCurrency("stars", -1));
    EXPECT_TRUE(Player().SpendInGameCurrency("stars", 3));
    EXPECT_EQ(Player().GetInGameCurrencyAmount("stars"), 7);
}

TEST_F(PlayerManagerTest, BuyingGemsEndsInterstitials) {
    const IAP* gems = FindRow(DAO::Data().Store.IAP, &IAP::givenType, "GEM");
    // An unknown product gives nothing, so the gems counted below come from the real one alone.
    Player().GiveStoreItemToPlayer("no such product");
    Player().GiveStoreItemToPlayer(gems->id);
    EXPECT_EQ(Player().GetPremiumCurrency(), gems->givenAmount);
    EXPECT_TRUE(Player().player.premiumUser);
}

TEST_F(PlayerManagerTest, TheOfferRunsToTheSecondMidnightOrForADayFromSixteenToys) {
    EXPECT_EQ(Player().CalculateTimeLimitedOffer()->ToIso(), "2027-03-03T00:00:00-06:00");
    // From 10:00 on 1 March, 38 hours lead exactly to the midnight at which the first offer ends;
    // at that moment it is already over.
    device.Advance(38 * 3600);
    GiveToys("MACHINE_0001", 15);
    Player().ShowStarterPack();
    EXPECT_FALSE(Player().CalculateTimeLimitedOffer());

    // The sixteenth toy opens an offer of one day, counted from now: until midnight on 4 March.
    // Fifteen toys did not.
    GiveToys("MACHINE_0001", 16);
    Player().ShowStarterPack();
    EXPECT_EQ(Player().CalculateTimeLimitedOffer()->ToIso(), "2027-03-04T00:00:00-06:00");
    // Buying ends the offer at once, although its day has hardly begun.
    Player().player.buyLimitedOffer = true;
    EXPECT_FALSE(Player().CalculateTimeLimitedOffer());
}

TEST_F(PlayerManagerTest, SlotsOpenOneByOneAndBoostsStayUntilTheSlotIsFreed) {
    // Fills the one open slot. An empty name then means that no slot is free.
    Player().GrantEgg("EGG_001", 0);
    EXPECT_EQ(Player().GetFreeSlot(), "");
    EXPECT_TRUE(Player().UnlockSlot());
    EXPECT_EQ(Player().GetFreeSlot(), "Slot2");
    EXPECT_TRUE(Player().UnlockSlot());
    // There are three slots, so after two unlockings there is nothing left to open.
    EXPECT_FALSE(Player().UnlockSlot());

    Player().MarkAppliedBoostForSlot(0, "SPEEDUP", Now().AddSeconds(25));
    // Marking the same boost again does not replace the first mark. If it did, no time would be
    // left instead of 25 of 100 seconds, the 0.25 expected here.
    Player().MarkAppliedBoostForSlot(0, "SPEEDUP", Now());
    EXPECT_FLOAT_EQ(Player().PercentageTimeLeft(0, 100), 0.25f);
    // A new egg in an occupied slot keeps the slot's boosts. Only after FreeSlot does the next egg
    // start without them.
    Player().GrantEgg("EGG_002", 0);
    EXPECT_TRUE(Player().IsboostApplied(0, "SPEEDUP"));
    Player().FreeSlot(0);
    Player().GrantEgg("EGG_002", 0);
    EXPECT_FALSE(Player().IsboostApplied(0, "SPEEDUP"));
}

TEST_F(PlayerManagerTest, OnlyAFirstVisitStartsAMachinesRefillClock) {
    Player().SetCurrentMachine("MACHINE_0002");
    const engine::DateTime refill = Player().GetTImeToResetMachine();
    EXPECT_GT(refill, Now());
    // A minute passes so that a clock wrongly started again would show a later refill time.
    device.Advance(60);
    Player().SetCurrentMachine("MACHINE_0002");
    EXPECT_EQ(Player().GetTImeToResetMachine(), refill);
    EXPECT_EQ(Player().GetCurrentMachineResets(), 1);
}

TEST_F(PlayerManagerTest, PuzzlesAreFilledInOrderWithoutRepeatingAPiece) {
    const Rows<PuzzleConfig>& puzzles = PuzzleConfig::GetPuzzlesPerMachine("MACHINE_0001");
    for (const PuzzleConfig* puzzle : puzzles) {
        EXPECT_FALSE(Player().AreAllPuzzleCompletedForMachine());
        // Pieces are granted without naming a puzzle. They must fill this one completely before
        // the next begins, or the unseen pieces below would be missing.
        for (int piece = 0; piece < puzzle->amountOfPieces(); ++piece) EXPECT_TRUE(Player().GrantNewPuzzlePiece());
        for (int piece = 0; piece < puzzle->amountOfPieces(); ++piece)
            EXPECT_TRUE(Player().IsPuzzlePieceUnseen(puzzle->id, piece));
        // A full puzzle takes no further piece and says so by returning false.
        EXPECT_FALSE(Player().AddPuzzlePieceToPuzzle(puzzle->id));
    }
    EXPECT_TRUE(Player().AreAllPuzzleCompletedForMachine());

    Player().MarkPuzzlePieceAsSeen(puzzles[0]->id, 1);
    // Discovered means seen, not granted: the puzzle has all its pieces, but one has been marked.
    EXPECT_EQ(Player().GetPuzzleDiscoveredPiecesAmount(puzzles[0]->id), 1);
}

TEST_F(PlayerManagerTest, ATaskCompletesOnceAndCountsTowardsTheTaskOfTasks) {
    // The tasks drawn at the start would add announcements of their own.
    Player().player.dailyTasksAssigned.clear();
    Assign("GRAB_EGG", 3);
    Assign("COMPLETED_TASK", 3);
    std::vector<std::string> heard;
    Player().OnDailyTaskIncreased.Subscribe(listener, [&](const std::string& id) { heard.push_back("+" + id); });
    Player().OnCompletedDailyTask.Subscribe(listener, [&](const std::string& id) { heard.push_back("done " + id); });

    // Claiming an unfinished task has no effect: the task is still complete, and not claimed, when
    // it is checked later.
    Player().MarkTaskAsClaimed("GRAB_EGG");
    // Three times 2 against a goal of 3. The first reports progress, the second passes the goal
    // and completes the task, which adds one to COMPLETED_TASK; the third is silent, yet the count
    // of all grabs reaches 6.
    for (int grab = 0; grab < 3; ++grab) Player().IncreaseDailyTaskWithType("GRAB_EGG", 2);
    // No such task is assigned, so nothing is announced.
    Player().IncreaseDailyTaskWithType("GRAB_GEMS");

    EXPECT_THAT(heard, ElementsAre("+GRAB_EGG", "done GRAB_EGG", "+COMPLETED_TASK"));
    EXPECT_EQ(Player().player.grabAttemptsAllTime, 6);
    EXPECT_TRUE(Player().IsTaskComplete("GRAB_EGG"));
    Player().MarkTaskAsClaimed("GRAB_EGG");
    // Complete means waiting to be claimed, so claiming the task ends that state.
    EXPECT_FALSE(Player().IsTaskComplete("GRAB_EGG"));
    EXPECT_TRUE(Player().IsTaskClaimed("GRAB_EGG"));
}

TEST_F(PlayerManagerTest, WhoeverFindsMidnightPassedRedrawsTheTasksOnce) {
    // Three ways into the same redraw. Each takes its turn at being the first to ask after
    // midnight.
    const std::function<void()> askers[] = {[] { Player().GetTimeToResetDailyTask(); },
                                            [] { Player().ResetDailyTasksAtTimer(); },
                                            [] { Player().EnsureDailyTasks(false); }};
    for (const auto& first : askers) {
        Assign("YESTERDAY", 1);
        device.Advance(86'400);
        first();
        EXPECT_FALSE(Player().GetTaskFromAssigned("YESTERDAY"));

        // Marks the new set of tasks. A second redraw on the same day, by whichever asker, would
        // wipe it out.
        Assign("TODAY", 1);
        for (const auto& later : askers) later();
        EXPECT_TRUE(Player().GetTaskFromAssigned("TODAY"));
    }
}

}  // namespace
