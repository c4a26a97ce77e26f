/*
 * Checks what fills the machine and what becomes of it: poses kept through restarts and scene
 * changes, odd saves, resets, interrupted turns, and the contents of each world. Most tests start
 * from a chosen profile, change the content through a reset, a restart or a scene load, and then
 * compare the items on the screen or their saved data. Entity counts show whether something was
 * left behind. Items fall under physics, so a test waits for them to rest before it trusts their
 * places.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "engine/scene/scenes.h"
#include "foundation/data/dao.h"
#include "gameplay/content/items_helper.h"
#include "gameplay/content/loose_item_behaviour.h"
#include "services/transitions/transition_scene_manager.h"
#include "support/machine_test.h"

namespace {

using drive::ClawPhase;
using testing::Contains, testing::IsEmpty, testing::Not, testing::SizeIs;

class MachineContentTest : public MachineTest {
protected:
    // The rectangle is given by its corners: x from 60 to 480 and y from 340 to 635, in pixels of
    // the 540 by 960 screen.
    static void ExpectAllInThePile() {
        for (const auto& item : Machine())
            EXPECT_TRUE((Rect{{60, 340}, {480, 635}}.Contains(item.at))) << item.at.x << ", " << item.at.y;
    }

    // Compares index by index, so the order of the items has to survive as well. The size check
    // ends this helper early, which keeps the loop from reading past the shorter list.
    static void ExpectSamePoses(const std::vector<ItemData>& before) {
        const std::vector<ItemData> now = ItemsHelper::GetItems();
        ASSERT_EQ(now.size(), before.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].dataId, before[i].dataId);
            EXPECT_LT(glm::distance(now[i].position, before[i].position), 0.05f);
            // The turn is measured as an angle between the two, because degrees wrap round: 359
            // and 1 lie 2 apart.
            EXPECT_NEAR(engine::AngleBetween(now[i].rotation.ToDegrees(), before[i].rotation.ToDegrees()), 0, 10);
        }
    }

    // Screen y grows downwards, so the lowest item has the largest y. The maximum of an empty
    // range is undefined, so something must lie in the machine.
    static float LowestItemY() {
        return std::ranges::max(Machine(), {}, [](const auto& item) { return item.at.y; }).at.y;
    }
};

TEST_F(MachineContentTest, ItemsLieWhereTheyLayAfterTwoRestartsOnOtherScreens) {
    StartWith(Profile().TutorialDone());
    WaitForItemsToRest();
    Step(5);
    const std::vector<ItemData> before = ItemsHelper::GetItems();
    ASSERT_THAT(before, Not(IsEmpty()));

    // The poses are compared with the first ones after both restarts, so small shifts that add up
    // from one run to the next would show.
    for (const float height : {1260, 960}) {
        options.size.y = height;
        Restart(10);
        ExpectSamePoses(before);
    }
}

TEST_F(MachineContentTest, AFreshFillingIsSavedAtOnceAndItsPosesWhenTheSceneIsLeft) {
    StartWith(Profile().TutorialDone());
    EXPECT_THAT(PlayerManager::Instance()->GetItemsInTheMachine().value(), SizeIs(Machine().size()));
    WaitForItemsToRest();
    Step(5);
    const std::vector<ItemData> before = ItemsHelper::GetItems();

    // Leaves the scene and loads it again within the same run. The look comes 0.3 seconds after
    // loading, so the items must appear where they lay and not fall into place.
    TransitionSceneManager::PreExitScene();
    Step(0.2);
    engine::scenes::Load("MainScene");
    Step(0.3);
    ExpectSamePoses(before);
}

TEST_F(MachineContentTest, ASaveAfterTheFullResetKeepsTheItems) {
    StartWith(Profile().TutorialDone().Items({"COIN_01", "GEM_01"}));
    // After this no entity is left, yet a save must not take that for an emptied machine: the
    // restart still finds both items. The touch on the stick comes while there is no claw to
    // steer.
    claw_requests::ResetMinigames();
    EXPECT_EQ(EntityCount(), 0);
    PlayerManager::Instance()->SavePlayer();
    TapAtOnce("Stick");
    Restart();
    EXPECT_THAT(Machine(), SizeIs(2));
}

TEST_F(MachineContentTest, UnknownSavedItemsAreSkippedAndEscapedOnesComeBack) {
    StartWith(Profile().TutorialDone().Items({"EGG_999", "COIN_01", "GEM_01"}).Record([](PlayerData& player) {
        // The last saved item, the gem, is put far below the floor, while EGG_999 has no entry in
        // the data. Two items remain, and both must end up inside the pile.
        player.itemsInTheMachineByMachine[player.currentMachine].back().positionY = -30;
    }));
    WaitForItemsToRest();
    EXPECT_THAT(Machine(), SizeIs(2));
    ExpectAllInThePile();
}

TEST_F(MachineContentTest, AHundredResetsDropTheOldItemsAndLoseNoNewOne) {
    constexpr int kResets = 100;
    // With this many toys every piñata is earned, so the draw leaves no gaps.
    StartWith(Profile().TutorialDone().Toys(1, 60));
    WaitForItemsToRest();
    // All that is not an item. After each reset the total must be this plus the new filling, or
    // something has been left behind.
    const int otherEntities = EntityCount() - static_cast<int>(Machine().size());

    for (int reset = 0; reset < kResets && !HasFailure(); ++reset) {
        // Holds on to the old items, so that their fall can be followed after the new ones have
        // come.
        const auto old = engine::scenes::FindAll<LooseItemBehaviour>();
        claw_requests::ResetContent();
        Step(0.5);
        const int spawned = static_cast<int>(Machine().size());
        EXPECT_EQ(spawned, 18);
        // A press during the reset must not upset it; once the items rest, the claw has to be
        // moving freely again.
        TapAtOnce("GrabButton");
        Step(0.4);
        for (const auto& item : old) EXPECT_LT(item->GetNode().Position().y, -2.2f) << "out of sight by now";
        Step(0.2);
        EXPECT_LT(LowestItemY(), 500) << "the floor is back before anything reaches it";

        WaitForItemsToRest();
        ExpectAllInThePile();
        EXPECT_EQ(ClawPhase(), "Moving");
        EXPECT_EQ(EntityCount(), otherEntities + spawned);
    }
}

TEST_F(MachineContentTest, AResetLetsGoOfAHeldPinata) {
    StartWith(Profile().TutorialDone().Items({"PINATA_01"}));
    GrabNearest("Pinata");
    claw_requests::ResetContent();
    Step(4);
    // A reset takes the piñata away without a burst, removes its arrow and leaves her free, so the
    // next press starts a new fall.
    EXPECT_THAT(Sounds(), Not(Contains("PinataBurst")));
    EXPECT_FALSE(engine::scenes::Find("ArrowIndicator"));
    TapAtOnce("GrabButton");
    EXPECT_EQ(ClawPhase(), "Falling");
}

// Each interruption comes while she falls, pulls the item in, carries it, and holds it up.
TEST_F(MachineContentTest, AnInterruptedTurnReleasesTheItemAndPaysNothing) {
    const std::pair<std::string, std::function<void()>> interruptions[]{{"reset", claw_requests::ResetContent},
                                                                        {"hat", [] { Wear("HAT_001"); }},
                                                                        {"full reset", claw_requests::ResetMinigames}};
    for (const auto& [name, interrupt] : interruptions) {
        for (const std::string phase : {"Falling", "Grabbing", "Returning", "Interacting"}) {
            SCOPED_TRACE(name + " while " + phase);
            StartWith(Profile().TutorialDone().Coins(0).Items({"COIN_01", "GEM_01", "PINATA_01"}));
            // This reference turns false once the node is destroyed, which tells a piñata that was
            // removed from one that was let go.
            const Ref<Node> pinata = engine::scenes::Find("pinata_coins");
            TapAtOnce("GrabButton");
            WaitForPhase(phase);
            // The return takes about two seconds, so 1.7 catches her near its end with the item
            // still carried; in the other phases she is caught just after they begin.
            Step(phase == "Returning" ? 1.7 : 0.1);
            interrupt();
            Step(5);

            EXPECT_EQ(ClawPhase(), name == "full reset" ? "" : "Moving");
            EXPECT_EQ(Player().coins, 0);
            // The content reset alone destroys the piñata. After a change of hat or a full reset
            // it is still there, and it must have fallen to the pile and not hang where she held
            // it.
            EXPECT_EQ(static_cast<bool>(pinata), name != "reset");
            if (pinata) {
                EXPECT_LT(pinata->Position().y, -1.3f);
            }
            if (name == "hat") {
                EXPECT_FALSE(engine::scenes::Find("ArrowIndicator"));
            }
        }
    }
}

TEST_F(MachineContentTest, EveryWorldHasItsCabinetAndItems) {
    StartWith(Profile().TutorialDone());
    for (const auto& machine : DAO::Data().Areas.Machine) {
        // The world is changed between the reset and the load, so that the new scene is built for
        // it.
        claw_requests::ResetMinigames();
        PlayerManager::Instance()->SetCurrentMachine(machine.id);
        engine::scenes::Load("MainScene");
        Step(1);
        EXPECT_THAT(Machine(), Not(IsEmpty())) << machine.id;
        EXPECT_EQ(engine::scenes::Find("ClawMachine/Frame")->Get<Image>()->sprite, Sprite(machine.id + "/frame"));
    }
    // Looks at the eggs in the data, since a random filling need not show each of them.
    for (const auto& egg : DAO::Data().Items.Egg) EXPECT_TRUE(Template(egg.minigameAsset)) << egg.id;
}

TEST_F(MachineContentTest, AWorldWithNothingLeftToCollectGetsALightFilling) {
    // Moves the toys with checklist 1 to MACHINE_0002, so the world being played has none left to
    // collect.
    const auto withoutChecklist = [](engine::Json& data) {
        for (engine::Json& toy : data["Items"]["Toy"]) {
            if (toy["checklist"] == 1) toy["machineId"] = "MACHINE_0002";
        }
    };
    StartWith(Profile().TutorialDone().Data(withoutChecklist).Toys(1, 100));
    std::set<std::size_t> counts;
    for (int filling = 0; filling < 40; ++filling) {
        claw_requests::ResetContent();
        Step(1.2);
        counts.insert(Machine().size());
    }
    // The size of a light filling is drawn from 8 to 12. Forty fillings are enough for each size
    // to turn up, and the set lists them in rising order.
    EXPECT_THAT(counts, testing::ElementsAre(8, 9, 10, 11, 12));
}

}  // namespace
