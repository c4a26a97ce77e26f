/*
 * Plays the three egg boosts through the popups: using a free one, buying with gems, opening a
 * boosted egg and unlocking boosts by collecting toys. Each test seeds a save with a hatching egg
 * and often fixes the toy chance at 0 or 100, so that a toy or a duplicate reward can be put down
 * to the boost and not to luck. Checks then compare the saved player with the popups on show,
 * since rewards are granted before the player has seen them all.
 */
#include "support/egg_test.h"

namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs, testing::UnorderedElementsAre;

// Assigns the whole list, so it replaces any boosts that the save already had unlocked.
void UnlockBoosts(PlayerData& player) {
    player.unlockables = {"SPEEDUP", "DOUBLEREWARD", "GUARANTEEDTOY"};
}

TEST_F(EggTest, AFreeSpeedUpShortensTheWaitAndThePriceOnce) {
    StartWith(Hatching(15).Record(UnlockBoosts).Record([](PlayerData& p) { p.inGameCurrency["boost_speedup"] = 2; }));
    Tap("Slot1");
    const double before = SecondsLeft();
    const int price = std::stoi(TextAt("OpenNow/Amount"));

    Tap("SpeedUpBoost");

    // A quarter of the wait remains, give or take two seconds for the frames that the taps take:
    // 400 seconds would leave 98 to 102.
    EXPECT_NEAR(SecondsLeft(), before / 4, 2);
    EXPECT_LT(std::stoi(TextAt("OpenNow/Amount")), price);
    EXPECT_EQ(Player().inGameCurrency["boost_speedup"], 1);
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupSpeedUpEggHatching"));
    EXPECT_FALSE(IsEnabled("SpeedUpBoost"));
}

TEST_F(EggTest, BoostsBoughtWithGemsSurviveARestartAndGiveTwoNewToysInTurn) {
    // The toy chance is 0, so both toys must come from the boosts: 5 owned at the start and 2 new
    // make 7. The two purchases together use up exactly the 16 gems.
    StartWith(Hatching(5).Coins(9999).Gems(16).Record(UnlockBoosts).Data(ToyChance(0)));
    Tap("Slot1");
    for (const char* boost : {"DoubleRewardBoost", "GuaranteedToyBoost"}) {
        Tap(boost);
        Tap("PopupBoostSystem/Buy");
    }
    EXPECT_EQ(Player().premiumCurrency, 0);
    Restart();

    Tap("Slot1");
    Tap("OpenNow");
    // Both toys are already in the save while the popup still shows the first.
    EXPECT_THAT(Player().collectedToys, SizeIs(7));
    Step(2);
    const std::string first = TextAt("PopupCollectEgg/Name");
    Tap("PopupCollectEgg/Collect");
    Step(2);
    EXPECT_NE(TextAt("PopupCollectEgg/Name"), first);
    Back();
    Step(1);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(EggTest, ADoubleEggGrantsBothResultsBeforeItShowsTheSecond) {
    StartWith(Hatching(13)
                  .Gems(0)
                  .Record(BoostedWith({"DOUBLEREWARD"}))
                  .Data(ToyChance(0))
                  .Data(DuplicatesPay("REWARD_PUZZLES_COMPLETE")));
    WaitAndOpen();

    // The gem and the puzzle piece are both paid by now, though only the gem's popup is open; the
    // puzzle's follows when that one is closed.
    EXPECT_EQ(Player().premiumCurrency, 1);
    EXPECT_EQ(PlayerManager::Instance()->GetAllPuzzlePiecesUnlockedAmount(), 1);
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupGetGem"));
    Back();
    WaitForPopup("PopupGetPuzzle");
}

TEST_F(EggTest, AGuaranteedToyWithNoneLeftPaysTheDuplicateReward) {
    StartWith(Hatching(100).Record(BoostedWith({"GUARANTEEDTOY"})).Data(DuplicatesPay("REWARD_PUZZLES_COMPLETE")));
    WaitAndOpen();

    EXPECT_THAT(OpenPopups(), ElementsAre("PopupGetGem"));
}

TEST_F(EggTest, TheGuaranteedToyIsOfferedOnlyForWorldsWithToysLeft) {
    // The first slot's egg belongs to a world whose toys are all owned, the second slot's to a
    // world with toys left, so the same button differs between the two popups.
    StartWith(Hatching(100).Slots(2).EggInSlot(1, "EGG_008").Record(UnlockBoosts));
    Tap("Slot1");
    EXPECT_FALSE(IsEnabled("GuaranteedToyBoost"));
    Back();
    Tap("Slot2");
    EXPECT_TRUE(IsEnabled("GuaranteedToyBoost"));
}

TEST_F(EggTest, BoostsUnlockOneAfterAnotherAndPayTheirFreeAmountOnce) {
    StartWith(Hatching(22)
                  .Slots(2)
                  .EggInSlot(1)
                  .Pref("StarterPackPerToys", 1)
                  .Data(ToyChance(100))
                  .Record([](PlayerData& player) {
                      player.premiumUser = true;
                      player.piecesIndexesPerPuzzle["WORLD_001_PUZZLE_01"] = {0};
                  }));
    Tap("Slot1");
    EXPECT_FALSE(IsEnabled("SpeedUpBoost"));
    Back();

    WaitAndOpen();
    Tap("PopupCollectEgg/Collect");
    // The order matters here: the second popup appears after the first is collected, and each must
    // carry the expected name.
    for (const char* name : {"Speed Up", "Double Prize"}) {
        WaitForPopup("PopupUnlockedBoosts");
        EXPECT_EQ(TextAt("PopupUnlockedBoosts/Name"), name);
        Tap("PopupUnlockedBoosts/Collect");
    }
    // The second egg ripened during the wait for the first, so a tap opens it. Its toy must unlock
    // nothing more and leave the free speed-ups at 3, not pay them again.
    Tap("Slot2");
    Tap("PopupCollectEgg/Collect");

    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_THAT(Player().unlockables, UnorderedElementsAre("SPEEDUP", "DOUBLEREWARD"));
    EXPECT_EQ(Player().inGameCurrency["boost_speedup"], 3);
}

}  // namespace
