/*
 * Follows eggs from the grab to the toy: tutorial, countdown, paying to open at once, restarts,
 * buying slots, unlucky streaks and testers' tools. Most tests seed a save, act through taps as a
 * player would, and compare the saved player with what is on screen. A few reach into the
 * controllers for states that taps cannot set up quickly, such as hundreds of eggs in a row or an
 * egg that does not start by itself. Time moves through steps, waits and restarts, so a check on a
 * countdown must allow for the frames spent before it.
 */
#include "foundation/data/dao.h"
#include "foundation/data/rows/content_data.h"
#include "foundation/data/rows/machines.h"
#include "gameplay/content/items_helper.h"
#include "gameplay/entities/contexts.h"
#include "progression/catalogs/toy_manager.h"
#include "progression/eggs/egg_manager.h"
#include "progression/eggs/item_controller.h"
#include "progression/opening/collect_egg_controller.h"
#include "progression/opening/popup_speed_up_egg_hatching_controller.h"
#include "progression/slots/slot_button_controller.h"
#include "progression/slots/slots_controller.h"
#include "scenes/eggs/slot_bar.h"
#include "services/localization/localization_manager.h"
#include "support/egg_test.h"
#include "support/log_lines.h"
#include "ui/popups/find_popup.h"
#include "ui/popups/popup_manager.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

// The panel holds its stars as children and switches them on or off, so the rarity on show is the
// number of active ones.
int StarsShown() {
    const auto stars = engine::scenes::Find("PopupCollectEgg/View/Panel/Stars")->Children();
    return static_cast<int>(std::ranges::count_if(stars, [](Ref<Node> star) { return star->IsActive(); }));
}

TEST_F(EggTest, ANewPlayerReadsTheComicGrabsAnEggWaitsAndMeetsAToy) {
    StartWith(Profile());
    EXPECT_FALSE(IsShown("RefillButton"));
    while (CanTap("PopupTutorial/Next")) Tap("PopupTutorial/Next");
    Tap("PopupTutorial/Close");
    Step(4);
    EXPECT_NEAR(Machine().size(), 16, 2);  // 18, less the piñatas that are not due yet.
    EXPECT_TRUE(CanTap("RefillButton"));

    GrabNearest("Egg");
    WaitForPopup("PopupSpeedUpEggHatching");
    // The limit is 120 because the egg has to hatch in full here; nothing is paid to shorten it.
    WaitUntil([] { return !IsOpen("PopupSpeedUpEggHatching"); }, 120);  // It closes when the egg is ready.
    Step(0.5);
    EXPECT_THAT(VisibleTexts(), Contains("Ready!"));
    Tap("Slot1");
    Step(2);

    // This must stop the test on failure, since the next line reads the first toy.
    ASSERT_THAT(Player().collectedToys, SizeIs(1));
    const Toy& toy = *ToyManager::Instance()->GetToy(Player().collectedToys[0]);
    // A rarity outside these four makes the lookup below throw, so a new one needs a row here.
    const std::map<std::string, int> stars{{"COMMON", 1}, {"RARE", 2}, {"EPIC", 3}, {"LEGENDARY", 4}};
    EXPECT_EQ(TextAt("PopupCollectEgg/Name"), Localize(toy.name));
    EXPECT_EQ(StarsShown(), stars.at(toy.rarity));
    Tap("PopupCollectEgg/Collect");
    EXPECT_FALSE(Player().elementsInSlot[0]);
    EXPECT_FALSE(IsShown("Slot1/Item"));
}

// With no toy owned and no coins, the priced button must give way to the free one.
TEST_F(EggTest, OpeningAtOnceIsFreeBeforeTheFirstToy) {
    StartWith(Hatching(0).Coins(0));
    Tap("Slot1");
    EXPECT_FALSE(CanTap("OpenNow"));
    Tap("OpenFree");

    EXPECT_THAT(OpenPopups(), ElementsAre("PopupCollectEgg"));
    EXPECT_THAT(Player().collectedToys, SizeIs(1));
}

TEST_F(EggTest, OpeningAtOnceCostsExactlyThePriceShown) {
    StartWith(Hatching(10).Data(ToyChance(100)));
    Tap("Slot1");
    const int price = std::stoi(TextAt("OpenNow/Amount"));

    // One coin short must change nothing: the egg stays and the coins stay. The exact price then
    // leaves 0 coins and makes 11 toys out of 10.
    Player().coins = price - 1;
    Tap("OpenNow");
    EXPECT_TRUE(Player().elementsInSlot[0]);
    EXPECT_EQ(Player().coins, price - 1);
    // A failed purchase may bring up the store, which would cover the button needed next.
    if (IsOpen("PopupStore")) Back();

    Player().coins = price;
    Tap("OpenNow");
    EXPECT_EQ(Player().coins, 0);
    EXPECT_THAT(Player().collectedToys, SizeIs(11));
}

// The egg counts down behind the open popup, and its price with it: a player short of the first price can pay a
// later one, and pays what is on show.
TEST_F(EggTest, TheOpenNowPriceAndItsTintFollowTheCountdownWhileThePopupShows) {
    StartWith(Hatching(10).Coins(0).Data(ToyChance(100)));
    Tap("Slot1");
    const auto popup = FindPopup<PopupSpeedUpEggHatchingController>();
    const int first = popup->GetCoinCost();
    // The price needs room to fall while the popup is open, and the sum held must stay well above
    // zero.
    ASSERT_GT(first, 10);
    // One coin below the first price makes the egg unaffordable now and affordable after the
    // smallest drop. With a first price of 20 the player holds 19, and a later price of 19 leaves
    // nothing.
    const int held = first - 1;
    PlayerManager::Instance()->GiveCoins(held);
    ExpectPriceOnShow("OpenNow/Amount", first, held);

    // The price has to fall before the egg is ready, so the remaining time is the longest useful
    // wait.
    WaitUntil([&] { return popup->GetCoinCost() < first; }, SecondsLeft());
    // Gives the label a moment to catch up with the price that ended the wait.
    Step(0.1);
    const int last = popup->GetCoinCost();
    ExpectPriceOnShow("OpenNow/Amount", last, held);
    // The tap must follow the reading without delay, or the price could fall again and the sum
    // paid would differ from the one noted.
    TapAtOnce("OpenNow");
    EXPECT_EQ(held - Player().coins, last);
    EXPECT_FALSE(Player().elementsInSlot[0]);
}

// The price on show is read again every frame; the log tells the table's price as the popup opens, not at each frame.
TEST_F(EggTest, TheOpenNowPriceIsLoggedAsThePopupOpensAndNotAtEveryFrame) {
    StartWith(Hatching(10).Coins(0).Data(ToyChance(100)));
    LogLines log;
    // Counts the whole log so far, so the test compares two counts rather than expecting a fixed
    // number.
    const auto priceLines = [&] {
        return std::ranges::count_if(log.Lines(), [](const std::string& line) { return line.starts_with("Amount:"); });
    };
    Tap("Slot1");
    ASSERT_TRUE(IsOpen("PopupSpeedUpEggHatching"));
    const auto opened = priceLines();
    EXPECT_GE(opened, 1);
    Step(1);
    EXPECT_LE(priceLines() - opened, 1) << "a second of frames, and the slot's own check";
}

// The finish is kept as a moment in time, not as seconds left, so it must be identical after each
// restart. Two absences of 60 seconds use up 120 of more than 300, so the egg is still not ready;
// the last restart skips all that remains.
TEST_F(EggTest, AnEggFinishesWhenItWouldHaveAcrossRestarts) {
    StartWith(Hatching(20));
    const engine::DateTime finish = Player().elementsInSlot[0]->time;
    ASSERT_GT(SecondsLeft(), 300);

    for (int restart = 0; restart < 2; ++restart) {
        Restart(60);
        EXPECT_EQ(Player().elementsInSlot[0]->time, finish);
        EXPECT_FALSE(IsShown("Slot1/Item/Ready"));
    }
    Restart(SecondsLeft());
    EXPECT_TRUE(IsShown("Slot1/Item/Ready"));
}

TEST_F(EggTest, AnUnknownSavedEggGivesUpItsSlotAndSparesTheOthers) {
    // The unknown egg comes first, so a failure on it would also keep the second slot's egg from
    // showing.
    StartWith(Profile().TutorialDone().Slots(2).EggInSlot(0, "EGG_GONE").EggInSlot(1));

    EXPECT_FALSE(Player().elementsInSlot[0]);
    EXPECT_TRUE(IsShown("Slot2/Item"));
}

TEST_F(EggTest, SlotsAreBoughtFromTheLeftAtTheirOwnPrices) {
    StartWith(Profile().TutorialDone().Gems(0));
    // The sums are chosen to fall one gem short: 89 less 30 for the second slot leaves 59, and the
    // third costs 60. One more gem then buys it and leaves 0.
    PlayerManager::Instance()->GiveGems(89);
    EXPECT_TRUE(IsShown("SlotsContainer/Hint/Arrow"));

    // A tap on the third slot buys the second, because slots open from the left whichever locked
    // one is tapped.
    Tap("Slot3");
    Tap("PopupBuySlot/Buy");
    EXPECT_EQ(Player().premiumCurrency, 59);
    EXPECT_FALSE(IsShown("Slot2/Lock"));
    EXPECT_TRUE(IsShown("Slot3/Lock"));

    Tap("Slot3");
    Tap("PopupBuySlot/Buy");
    EXPECT_EQ(Player().freeSlotsAmount, 2);
    EXPECT_FALSE(IsOpen("PopupBuySlot"));
    if (IsOpen("PopupStore")) Back();

    PlayerManager::Instance()->GiveGems(1);
    EXPECT_FALSE(IsShown("SlotsContainer/Hint"));
    Tap("Slot3");
    Tap("PopupBuySlot/Buy");
    Restart();
    EXPECT_EQ(Player().freeSlotsAmount, 3);
    EXPECT_EQ(Player().premiumCurrency, 0);
}

// Whatever the data prices the slot at, the arrow waits until a tap on it can buy the slot.
TEST_F(EggTest, TheArrowPointsAtTheNextSlotOnceThePlayerCanPayForIt) {
    // The price is changed to 45 in the data, so 44 gems must hide the arrow and the 45th must
    // show it.
    StartWith(Profile().TutorialDone().Gems(0).Data(
        [](engine::Json& data) { data["Areas"]["Machine"][0]["slot2GemPrice"] = 45; }));
    PlayerManager::Instance()->GiveGems(44);
    EXPECT_FALSE(IsShown("SlotsContainer/Hint"));

    PlayerManager::Instance()->GiveGems(1);
    EXPECT_TRUE(IsShown("SlotsContainer/Hint/Arrow"));
    Tap("Slot2");
    Tap("PopupBuySlot/Buy");
    EXPECT_EQ(Player().freeSlotsAmount, 2);
    EXPECT_EQ(Player().premiumCurrency, 0);
    EXPECT_FALSE(IsOpen("PopupStore"));
}

TEST_F(EggTest, AnUnluckyStreakEndsInAToy) {
    // With the toy chance at 0, no toy can come by luck. The streak starts at 2, the first egg
    // pays a duplicate's gem, and the second must therefore give the toy.
    StartWith(Hatching(3).Slots(2).EggInSlot(1).Data(ToyChance(0)).Data(DuplicatesPay("REWARD_PUZZLES_COMPLETE")));
    Player().painPoint = 2;

    WaitAndOpen("Slot1");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupGetGem"));
    Back();
    Tap("Slot2");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupCollectEgg"));
    EXPECT_EQ(Player().eggsOpened, 0);
}

// The common egg is the one that the machine offers most, and the least generous.
const Egg& CommonEggOf(const std::string& machineId) {
    // Eggs of weight 0 are passed over. The result refers to the manager's own row, and a machine
    // without a match throws, so the caller need not test for null.
    for (const ContentData* row : ContentData::GetContentForMachineByType(machineId, "EGG")) {
        const Egg& egg = *EggManager::Instance()->GetOneById(row->entityId);
        if (egg.rarity == "COMMON" && row->weight > 0) return egg;
    }
    throw std::runtime_error("No common egg in " + machineId);
}

// On the shipped data, opening one common egg after another.
TEST_F(EggTest, UntilAWorldHasThirtyToysNoMoreThanTwoEggsInARowHoldNoToy) {
    constexpr int kToys = 30, kMostEggs = 200;
    StartWith(Profile().TutorialDone());
    // One slot serves all worlds: each round grants an egg into it and opens it at once, which
    // leaves it free for the next.
    SlotButtonController& slot = *SlotsController::Find()->slotControllers.at(0);
    for (const ::Machine* world : ::Machine::GetAll()) {
        const Egg& egg = CommonEggOf(world->id);
        const auto toys = [&] { return ToyManager::Instance()->GetOwnedToysByMachineCount(world->id); };
        int dry = 0, longestDry = 0;
        // The cap keeps the loop finite if the toys stop coming; the count of 30 below then fails
        // and names the world.
        for (int eggs = 0; toys() < kToys && eggs < kMostEggs; ++eggs) {
            const int before = toys();
            PlayerManager::Instance()->GrantEgg(egg.id, slot.slotIndex);
            slot.CollectEgg(true);
            // An egg with a toy resets the run, others lengthen it: toy, none, none, toy gives 0,
            // 1, 2, 0, and the longest run is 2.
            dry = toys() > before ? 0 : dry + 1;
            longestDry = std::max(longestDry, dry);
            // Closes what the egg opened, so popups do not pile up. The limit of five keeps a
            // popup that will not close from hanging the test.
            for (int popups = 0; !OpenPopups().empty() && popups < 5; ++popups) Back();
        }
        EXPECT_EQ(toys(), kToys) << world->id;
        EXPECT_LE(longestDry, 2) << world->id;
    }
}

// Closing the comic ends the tutorial, so this takes it away unclosed and seeds the first egg.
TEST_F(EggTest, TheGuidedTutorialLeadsThroughTwoEggs) {
    StartWith(Profile());
    // Naming the base class calls its HidePopup directly and passes by any override, so the popup
    // goes without the effects of a real closing.
    PopupManager::Find("PopupTutorial")->PopupBaseController::HidePopup();
    ItemsHelper::CreateEgg(*EggManager::Instance()->GetOneById("EGG_TUTORIAL_1"), *Contexts::sharedInstance().game);
    Step(2);
    // Moving the claw is itself a step of the tutorial, so this comes before the grab: the step is
    // 1 after the move and 2 after the egg is caught.
    SteerTo(drive::GrabPoint().x + 60);
    EXPECT_EQ(Player().tutorialStep, 1);

    GrabNearest("Egg");
    EXPECT_EQ(Player().tutorialStep, 2);
    Tap("Slot1");
    // During the tutorial a tap on an unready egg opens no popup, and a hint to wait is shown
    // instead.
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_THAT(VisibleTexts(), Contains(Localize("tutorial_tumblett_now_we_wait")));
    WaitUntil([] { return IsShown("Slot1/Item/Ready"); }, 60);
    Tap("Slot1");
    Tap("PopupCollectEgg/Collect");
    EXPECT_EQ(Player().tutorialStep, 4);
    Step(3);
    EXPECT_THAT(Machine(), SizeIs(20));

    GrabNearest("Egg");
    EXPECT_EQ(Player().tutorialStep, 5);
    EXPECT_TRUE(IsShown("SlotsContainer/Hint/Arrow"));
    Tap("Slot1");
    Tap("OpenNow");
    EXPECT_TRUE(Player().tutorialDone);
    // Both toys are fixed by the tutorial, so the list can be compared by id and order.
    EXPECT_THAT(Player().collectedToys, ElementsAre("TOY_1000", "TOY_1050"));
    Step(4);
    EXPECT_NEAR(Machine().size(), 16, 2);  // 18, less the piñatas that are not due yet.
}

TEST_F(EggTest, WithoutAnImmediateStartAnEggWaitsForATapUnlessItIsRestored) {
    StartWith(Profile().TutorialDone().Toys(1, 15).Slots(2));
    // The flag is changed after the usual builder has run, since that is what gives the node its
    // ItemController.
    engine::RegisterTemplate("Test/PatientEgg", [](Node& root) {
        BuildSlotEgg(root);
        root.Get<ItemController>()->startHatchImmediately = false;
    });
    const Egg& egg = *EggManager::Instance()->GetOneById("EGG_003");
    // Grants the egg to the save and also builds its item by hand, so that the item comes from the
    // test's template. The finish tells the two cases apart: the minimum date stands for a fresh
    // egg, a real date for a restored one.
    const auto place = [&](int index, engine::DateTime finish) {
        SlotButtonController& slot = *SlotsController::Find()->slotControllers.at(index);
        PlayerManager::Instance()->GrantEgg(egg.id, index);
        const auto item = Template("Test/PatientEgg").Instantiate<ItemController>(slot.GetNode());
        item->Init(egg, *EggTime::GetEggTimeByAmountAndRarity(15, egg.rarity, ::Machine::kFirstId), finish, slot);
        return item;
    };
    const auto fresh = place(0, engine::DateTime::Min());
    place(1, platform::Clock().Now().AddSeconds(500));
    // The restored egg counts down from its saved finish although the flag is off.
    EXPECT_NEAR(SecondsLeft(1), 500, 1);

    WaitAndOpen();
    // The tap has started the fresh egg's wait and not opened it: its status is OPENING with time
    // still left.
    EXPECT_EQ(fresh->eggInstance->eggStatus(), EggStatus::OPENING);
    EXPECT_GT(SecondsLeft(0), 0);
}

TEST_F(EggTest, ATestersToyIsNewAndSharingItLeavesThePopupAsItWas) {
    // The save owns 99 toys of the first world, TOY_1000 to TOY_1098, so TOY_1099 is the one that
    // can still be new.
    StartWith(Profile().TutorialDone().Toys(1, 99));
    const auto popup = FindPopup<CollectEggController>();
    popup->Debug_GrantToy();
    EXPECT_TRUE(PlayerManager::Instance()->HasItem("TOY_1099"));

    Step(2);
    // Shown by hand, so that the check after the tap proves that sharing hides it again.
    popup->screenShotButton->SetActive(true);
    Tap("PopupCollectEgg/Share");
    EXPECT_FALSE(popup->screenShotButton->IsActive());
    EXPECT_FALSE(popup->Overlay->IsActive());
    EXPECT_TRUE(IsOpen("PopupCollectEgg"));
}

}  // namespace
