/*
 * Looks at the effects around the egg slots: the glow and rocking of ready eggs, the landing
 * animation, the puff when an egg is taken and the padlock of a bought slot. The tests find nodes
 * by their path in the scene and read animator states, poses and lifetimes instead of comparing
 * pictures.
 */
#include <set>
#include <utility>

#include "engine/scene/scenes.h"
#include "progression/slots/slot_button_controller.h"
#include "support/egg_test.h"
#include "ui/effects/activation_behaviours.h"
#include "ui/effects/animator_randomizers.h"
#include "ui/widgets/asset_container_controller.h"

namespace {

using testing::IsEmpty, testing::SizeIs;

Ref<Animator> GlowOf(const std::string& slot) {
    return engine::scenes::Find(slot + "/Item/Ready/Glow")->Get<Animator>();
}

TEST_F(EggTest, ReadyEggsSideBySideGlowAndRockOutOfStep) {
    StartWith(Profile().TutorialDone().Slots(2).EggInSlot(0).EggInSlot(1));
    Skip(kLongerThanAnyEgg);
    Step(1);
    const auto pose = [](const std::string& slot) {
        const Ref<Node> body = engine::scenes::Find(slot + "/Item/Egg")->FindDescendant("Body");
        return std::pair(body->Rotation(), body->Scale());
    };
    // Rotation and scale are compared as a pair, so a difference in either one is enough.
    EXPECT_NE(pose("Slot1"), pose("Slot2"));
    const Ref<Animator> first = GlowOf("Slot1");
    const Ref<Animator> second = GlowOf("Slot2");

    EXPECT_EQ(first->CurrentState(), "signs");
    EXPECT_NE(first->NormalisedTime(), second->NormalisedTime());
    EXPECT_NE(first->speed, second->speed);
    // The random speed stays within a fifth of normal.
    for (const Ref<Animator>& glow : {first, second}) {
        EXPECT_GE(glow->speed, 0.8f);
        EXPECT_LE(glow->speed, 1.2f);
    }
}

TEST_F(EggTest, AnEggLandsInOneOfSeveralWaysWhereItsSlotKeepsItsPicture) {
    StartWith(Profile().TutorialDone().EggInSlot(0, "EGG_002"));
    const Ref<Node> egg = engine::scenes::Find("Slot1/Item");
    const Ref<Node> holder = egg->Get<AssetContainerController>()->assetContainer;
    // The picture hangs under the container that also carries the landing animation, so a change
    // of clip moves the egg without replacing it.
    EXPECT_EQ(holder->Child(0).FindDescendant("Body")->Get<Image>()->sprite, Sprite("Machine_0001/egg_rare"));

    std::set<std::string> landings;
    // Draws often enough to see each landing: if the three are equally likely, thirty draws miss
    // one about once in 60,000 runs.
    for (int i = 0; i < 30; ++i) {
        holder->Get<ClipRandomizer>()->ChangeClip();
        landings.insert(holder->Get<Animator>()->CurrentState());
    }
    EXPECT_THAT(landings, SizeIs(3));
}

TEST_F(EggTest, ThePuffOfATakenEggClearsItselfAway) {
    StartWith(Profile().TutorialDone().EggInSlot(0));
    engine::scenes::Find("Slot1")->Get<SlotButtonController>()->Clean();
    Step(0.1);
    EXPECT_THAT(engine::scenes::FindAll<SpriteLifetime>(), SizeIs(1));
    EXPECT_TRUE(IsShown("Slot1/Puff"));

    Step(1);
    EXPECT_FALSE(IsShown("Slot1/Puff"));
}

TEST_F(EggTest, ABoughtSlotsPadlockFliesOffAndTheEffectThenTakesItselfAway) {
    StartWith(Profile().TutorialDone().Gems(100));
    Tap("Slot2");
    Tap("PopupBuySlot/Buy");
    EXPECT_TRUE(IsShown("Slot2/Unlocking"));

    Step(3);
    // Searching inactive nodes too proves that the effect was removed and not just hidden. The
    // third slot, still locked, keeps its own.
    EXPECT_FALSE(engine::scenes::Find("Slot2/Unlocking", Search::IncludeInactive));
    EXPECT_TRUE(engine::scenes::Find("Slot3/Unlocking", Search::IncludeInactive));
}

}  // namespace
