/*
 * Checks the rules by which the hat, toy, video and daily task catalogs pick and count their
 * entries. Tests that need special rows set patchData first, because BootWith is what loads the
 * data, and then question the managers directly.
 */
#include "progression/catalogs/ad_coins_manager.h"
#include "progression/catalogs/daily_task_manager.h"
#include "progression/catalogs/hat_manager.h"
#include "progression/catalogs/toy_manager.h"
#include "support/managers_test.h"

using namespace testing;

namespace {

using CatalogsTest = ManagersTest;

TEST_F(CatalogsTest, AHatIsBuyableWithAPriceOrAProductUntilItIsOwned) {
    patchData = [](Datamodel& data) {
        const std::string product = data.Store.IAP.front().id;
        // A price of -1 means no sale for currency, but a store product still makes the hat
        // buyable. WON has neither, FREE keeps the default price and counts as free, and HIDDEN
        // can't even be found because its machine is locked.
        data.Items.Hat.push_back({.id = "SOLD", .minigameAsset = "a", .iap = product, .buyPrice = -1});
        data.Items.Hat.push_back({.id = "WON", .minigameAsset = "b", .buyPrice = -1});
        data.Items.Hat.push_back({.id = "FREE", .minigameAsset = "c"});
        data.Items.Hat.push_back({.id = "HIDDEN", .minigameAsset = "d", .machineId = data.Areas.Machine.back().id});
        data.Areas.Machine.back().IsLocked = true;
    };
    BootWith();
    HatManager& hats = *HatManager::Instance();
    const auto offer = [&](const char* id) { return std::pair(hats.IsHatBuyable(id), hats.IsHatFree(id)); };
    EXPECT_THAT(offer("SOLD"), Pair(true, false));
    EXPECT_THAT(offer("WON"), Pair(false, false));
    EXPECT_THAT(offer("FREE"), Pair(true, true));
    EXPECT_FALSE(hats.GetHat("HIDDEN"));
    // Owning a hat ends both offers, the free one too.
    Player().GrantHat("FREE");
    EXPECT_THAT(offer("FREE"), Pair(false, false));
}

TEST_F(CatalogsTest, ChecklistToysAreCountedApartAndNeverHatch) {
    BootWith();
    ToyManager& toys = *ToyManager::Instance();
    GiveToys("MACHINE_0001", 99);
    GiveToys("MACHINE_0002", 3);
    Player().GrantItem(toys.GetAllChecklistToys().front()->id, true, false);
    // Neither the 3 toys of world 2 nor the checklist toy is added to the 99.
    EXPECT_EQ(toys.GetOwnedToysByMachineCount(), 99);
    EXPECT_EQ(toys.GetOwnedChecklistToysThatAppearInTheMachine(), 1);
    EXPECT_EQ(toys.GetOwnedToysThatAppearInTheMachine("MACHINE_0002"), 3);

    const std::string last = Toy::GetAllToysThatAppearInMachine().back()->id;
    // One toy of world 1 is left, so the random choice is certain. Excluding that one too leaves
    // an empty id.
    EXPECT_EQ(toys.GetNotOwnedToyId("MACHINE_0001"), last);
    EXPECT_EQ(toys.GetNotOwnedToyId("MACHINE_0001", {last}), "");
}

TEST_F(CatalogsTest, VideosPayByTheToysOwned) {
    // Each row gives the toys from which it applies and the coins it pays. 25 toys fall in the row
    // from 10 and pay 20, while 30 toys already reach the next row and pay 40.
    patchData = [](Datamodel& data) { data.Parameters.AdCoinsPerToys = {{{}, 0, 10}, {{}, 10, 20}, {{}, 30, 40}}; };
    BootWith();
    for (const auto& [toys, coins] : {std::pair(9, 10), {25, 20}, {30, 40}}) {
        // The number is the total to own, not an addition: 9 and then 25 make 25.
        GiveToys("MACHINE_0001", toys);
        EXPECT_EQ(AdCoinsManager::Instance()->GetCoinsAmountPerToysOwned(), coins);
    }
}

TEST_F(CatalogsTest, APlayerWithEveryToyIsNeverAskedForNewOnesEvenIfTheGroupHasNothingElse) {
    patchData = [](Datamodel& data) {
        const int group = FindRow(data.Tasks.Task, &Task::id, "TASK_04")->taskGroup;
        // Leaves TASK_04 alone in its group, so it is sure to be drawn at first and has no
        // substitute later.
        std::erase_if(data.Tasks.Task,
                      [&](const Task& task) { return task.taskGroup == group && task.id != "TASK_04"; });
    };
    BootWith();
    EXPECT_TRUE(DailyTaskManager::Instance()->GetRandomDailyTasks(4).Contains("TASK_04"));
    for (const Machine* machine : Machine::GetAll()) GiveToys(machine->id, 100);
    // Four tasks are asked for but three come back: the group is passed over.
    EXPECT_THAT(DailyTaskManager::Instance()->GetRandomDailyTasks(4), AllOf(SizeIs(3), Not(Contains(Key("TASK_04")))));
}

}  // namespace
