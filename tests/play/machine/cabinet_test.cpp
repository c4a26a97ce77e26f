/*
 * Checks the look of the machine's cabinet: coloured bulbs, drifting stars, what those stars cost
 * to draw, and the shadow under the claw. Movement is measured by reading a value, stepping the
 * game and reading it again, and cost by counting the pixels drawn with and without the stars.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "play/worlds/worlds_test_support.h"
#include "scenes/machine/machine_layout.h"
#include "ui/adaptation/lock_y_values.h"

namespace {

using testing::IsEmpty, testing::SizeIs;

using CabinetTest = WorldsPlayTest;

TEST_F(CabinetTest, TheCandyCabinetLightsItsBulbsInColoursAndStarsDriftThroughItsSky) {
    StartWith(Profile().TutorialDone());
    std::set<std::tuple<float, float, float>> colours;
    for (const Ref<Image>& bulb : engine::scenes::Find("ClawMachine/Bulbs")->GetAllInChildren<Image>())
        colours.emplace(bulb->color.r, bulb->color.g, bulb->color.b);
    EXPECT_GE(colours.size(), 3);
    // White would be a bulb left without a tint.
    EXPECT_FALSE(colours.contains({1, 1, 1}));

    const Ref<Image> far = engine::scenes::Find("DriftFar")->Get<Image>();
    const Ref<Image> near = engine::scenes::Find("DriftNear")->Get<Image>();
    const Vec2 farBefore = far->tileOffset, nearBefore = near->tileOffset;
    Step(2);
    // Over two seconds this is a drift of 0.05 a second across and 0.02 up.
    EXPECT_NEAR(far->tileOffset.x - farBefore.x, 0.1f, 0.01f);
    EXPECT_NEAR(far->tileOffset.y - farBefore.y, 0.04f, 0.01f);
    EXPECT_GT(glm::distance(near->tileOffset, nearBefore), 0.05f);
}

// Each layer of stars covers the glass; drawn whole, with the empty sky between the stars, the two cost twice its area.
TEST_F(CabinetTest, TheCandyCabinetsStarsCostAFractionOfTheSkyTheyDriftThrough) {
    StartWith(Profile().TutorialDone());
    Node& far = *engine::scenes::Find("DriftFar");
    Node& near = *engine::scenes::Find("DriftNear");
    const float glass = far.Size().x * far.Size().y;
    // The pixel count is read after a fresh capture both times, so the two numbers differ by the
    // star layers alone.
    engine::CaptureScreen();
    const auto withStars = static_cast<float>(engine::PixelsDrawn());
    far.SetActive(false);
    near.SetActive(false);
    engine::CaptureScreen();
    const auto withoutStars = static_cast<float>(engine::PixelsDrawn());
    // Two layers drawn whole would come to twice the glass; a third of it is the limit.
    EXPECT_LT(withStars - withoutStars, glass / 3);
}

TEST_F(CabinetTest, HerShadowFollowsHerAlongTheFloorAndStaysOutOfTheWorlds) {
    StartWith(Profile().TutorialDone().Items({"COIN_01"}));
    ASSERT_THAT(engine::scenes::FindAll<LockYValues>(), SizeIs(1));
    const Node& shadow = engine::scenes::FindAll<LockYValues>().front()->GetNode();
    // The shadow hangs under the claw and would move with it, so its height has to be set again as
    // the claw comes down.
    const Node& claw = *shadow.Parent();

    SteerTo(400);
    const float sizeAtTheTop = shadow.Scale().x;
    float largest = 0;
    // The loop has to watch the way down, so no time may pass after the tap.
    TapAtOnce("GrabButton");
    for (int i = 0; i < 4; ++i) {
        Step(0.3);
        EXPECT_NEAR(shadow.WorldPosition().y, machine_layout::kFloorY + 0.1f, 0.01f);  // It keeps up within a frame.
        EXPECT_NEAR(shadow.WorldPosition().x, claw.WorldPosition().x, 1e-4f);
        EXPECT_GT(claw.WorldPosition().y, shadow.WorldPosition().y + 0.3f);
        largest = std::max(largest, shadow.Scale().x);
    }
    EXPECT_GT(largest, sizeAtTheTop * 1.3f);  // It grows as she comes down to it.

    Step(8);
    // A catch may open popups, which would cover the way to the worlds. The limit of five keeps
    // the loop from running on if one won't close.
    for (int i = 0; i < 5 && !OpenPopups().empty(); ++i) Back();
    OpenWorlds();
    EXPECT_THAT(engine::scenes::FindAll<LockYValues>(), IsEmpty());
    // The shadow still exists in the world selector, but inactive.
    EXPECT_THAT(engine::scenes::FindAll<LockYValues>(Search::IncludeInactive), SizeIs(1));
}

}  // namespace
