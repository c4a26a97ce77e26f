/*
 * Checks when a world can be seen, played and unlocked, by toys, by purchase and by its time
 * window, and what its machine then holds. The tests change the data before BootWith, move the
 * device's clock or give toys, and compare the manager's answers and events.
 */
#include "progression/machines/item_manager.h"
#include "progression/machines/machine_manager.h"
#include "support/managers_test.h"

using namespace testing;

namespace {

class MachineRulesTest : public ManagersTest {
protected:
    static MachineManager& Machines() { return *MachineManager::Instance(); }
    static std::vector<std::string> Shown() { return Column(Machines().GetAllMachines(false), &Machine::id); }

    void LimitSecondWorld(const char* start, const char* end) {
        // The patch runs later, inside BootWith, and holds only the two pointers. The texts must
        // live until then, as string literals do.
        patchData = [=](Datamodel& data) {
            data.Areas.Machine[1].timeLimitedStart = start;
            data.Areas.Machine[1].timeLimitedEnd = end;
        };
    }
};

TEST_F(MachineRulesTest, ToysBringTheNextWorldNearerAndUnlockItOnce) {
    BootWith();
    EXPECT_EQ(Shown().front(), "MACHINE_0004");
    std::vector<int> progress;
    std::vector<std::string> unlocked;
    // Listens before the first toy is given, or the early steps would be missed.
    Machines().OnMachineUnlockProgress.Subscribe(listener, [&](const std::string& id, int owned, int) {
        if (id == "MACHINE_0002") progress.push_back(owned);
    });
    Machines().OnMachineUnlocked.Subscribe(listener, [&](const std::string& id) { unlocked.push_back(id); });

    const int needed = Machines().GetMachine("MACHINE_0002")->toysToUnlockAmount;
    // The check comes before the grant, so each pass sees exactly that many toys. The last pass
    // grants one toy beyond the need, which must not report the unlock again.
    for (int owned = 0; owned <= needed; ++owned) {
        EXPECT_EQ(Machines().IsMachinePlayable("MACHINE_0002"), owned == needed);
        Player().GrantItem(Toy::GetAllToysThatAppearInMachine()[owned]->id);
    }
    EXPECT_THAT(unlocked, ElementsAre("MACHINE_0002"));
    // Progress is announced only at the amounts listed in the toast rows, and in their order, not
    // for every toy.
    EXPECT_EQ(progress, Column(RowsWhere(DAO::Data().Areas.MachineUnlockToast, &MachineUnlockToast::id, "MACHINE_0002"),
                               &MachineUnlockToast::amountOfToys));
    EXPECT_EQ(Machine::GetMachineByUnlockToys()->id, "MACHINE_0002");
}

TEST_F(MachineRulesTest, ABoughtWorldIsOpenOnlyInsideItsWindow) {
    LimitSecondWorld("2027-03-01T11:00:00", "2027-03-01T12:00:00");
    BootWith([](PlayerData& record) { record.machinesUnlocked = {"MACHINE_0002"}; });
    // The clock starts an hour before the window. Having bought the world doesn't make it visible
    // yet.
    EXPECT_NEAR(Machines().GetTotalSecondsToNextTimeLimitedWorld(), 3600, 1);
    EXPECT_THAT(Shown(), Not(Contains("MACHINE_0002")));

    device.Advance(3600);
    EXPECT_TRUE(Machines().IsMachinePlayable("MACHINE_0002"));
    // 0 means that a window is open now, and -1, at the end of this test, that none is to come.
    EXPECT_EQ(Machines().GetTotalSecondsToNextTimeLimitedWorld(), 0);
    // The first call gets the world and the same call then gets nothing, so asking changes the
    // state and the order of these two lines matters.
    EXPECT_TRUE(Machines().GetTimeLimitedMachineByIndex(-1));
    EXPECT_FALSE(Machines().GetTimeLimitedMachineByIndex(-1));
    Player().SetCurrentMachine("MACHINE_0002");
    GiveToys("MACHINE_0002", 1);

    device.Advance(3600);
    // The current machine is set back at the new start, since its window closed at 12:00.
    Boot();
    EXPECT_EQ(Player().GetCurrentMachine(), "MACHINE_0001");
    EXPECT_FALSE(Machines().IsMachinePlayable("MACHINE_0002"));
    EXPECT_THAT(Shown(), Contains("MACHINE_0002")) << "for the toy that came from it";
    EXPECT_EQ(Machines().GetTotalSecondsToNextTimeLimitedWorld(), -1);
}

TEST_F(MachineRulesTest, AnUnreadableWindowIsLoggedAndClosed) {
    LimitSecondWorld("last week", "2030-01-01T00:00:00");
    BootWith();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("MACHINE_0002")));
    // The end lies years ahead, but a start that can't be read keeps the whole window shut.
    EXPECT_FALSE(Machines().IsMachineActive("MACHINE_0002"));
}

TEST_F(MachineRulesTest, PinatasAppearFromHalfTheCollectionAndAnEmptyDrawAddsNothing) {
    patchData = [](Datamodel& data) {
        for (ContentData& row : data.Areas.ContentData) {
            // Only the first world's row can still be drawn, which leaves nothing for the second
            // world.
            if (row.id != data.Areas.Machine[0].contentDataId) row.weight = 0;
        }
    };
    BootWith();
    GiveToys("MACHINE_0001", 49);
    // With 500 items asked for, a kind that can appear is very unlikely to be missing by chance.
    // 49 toys of 100 are one short of the half that brings pinatas.
    EXPECT_THAT(ItemManager::GetItemsForMachine(500), FieldsAre(Not(IsEmpty()), Not(IsEmpty()), _, IsEmpty()));
    GiveToys("MACHINE_0001", 50);
    EXPECT_THAT(ItemManager::GetItemsForMachine(500).pinatas, Not(IsEmpty()));

    Player().SetCurrentMachine("MACHINE_0002");
    // The draw follows the current machine. With no weight to draw from, it must come back empty.
    EXPECT_THAT(ItemManager::GetItemsForMachine(10), FieldsAre(IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty()));
}

}  // namespace
