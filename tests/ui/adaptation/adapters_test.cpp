/*
 * Checks the components that fit a node to the screen's shape or to the platform, and the count of
 * a node's corners on the screen. Where placement is tested, the node is filled in while inactive,
 * then activated and stepped before its transform is read.
 */
#include "engine/render/screen.h"
#include "support/engine_test.h"
#include "ui/adaptation/lock_y_values.h"
#include "ui/adaptation/orientation_adapters.h"
#include "ui/adaptation/store_adapters.h"
#include "ui/adaptation/tall_screen_adapters.h"
#include "ui/util/renderer_extensions.h"

namespace {

using AdaptersTest = EngineTest;

TEST_F(AdaptersTest, NodesAreMovedAndScaledOnlyOnATallScreen) {
    for (const bool tall : {false, true}) {
        // 2160 by 1080 is a ratio of 2, which counts as tall; 1920 by 1080 is about 1.78 and must
        // leave the node as it was.
        engine::screen::FitInto({1080, tall ? 2160 : 1920});
        Node& node = NewNode().SetActive(false);
        node.Add<iPhoneScaler>().toScale = {node};
        auto& adjuster = node.Add<IPhoneXUIAdjuster>();
        adjuster.rectsToOffset = {node};
        adjuster.yOffset = -30;

        node.SetActive(true);
        Step();

        EXPECT_EQ(node.Scale().x, tall ? 0.9f : 1);
        EXPECT_EQ(node.Position().y, tall ? -30 : 0);
    }
}

TEST_F(AdaptersTest, APortraitScreenGetsThePortraitPlacementAndALockedHeightHolds) {
    Node& node = NewNode().SetActive(false);
    auto& placement = node.Add<ChangeTransformDependingScreenOrientation>();
    placement.scalePortrait = 2;
    placement.positionPortrait = {1, 2};
    node.Add<LockYValues>();

    node.SetActive(true);
    Step();

    EXPECT_EQ(node.Scale().x, 2);
    // The placement asks for a y of 2, but LockYValues holds 3.94. The x of 1 comes through
    // untouched.
    EXPECT_EQ(node.Position(), Vec2(1, 3.94f));
}

TEST_F(AdaptersTest, OnlyNodesForAnotherPlatformAreDestroyed) {
    using enum PlatformGameObjectHide::Platform;
    for (const auto platform : {IOS, ANDROID, GOOGLE, AMAZON}) {
        // A Ref turns null when its node is destroyed, so it can still be tested after the step,
        // which a plain reference could not.
        const Ref<Node> node = NewNode();
        node->Add<PlatformGameObjectHide>().platform = platform;
        Step();
        EXPECT_EQ(!node, platform == IOS);
    }
}

TEST_F(AdaptersTest, CornersOffTheScreenAreNotCounted) {
    Node& page = NewCanvas().AddChild("Page").SetSize({200, 200});
    // The page reaches 100 to each side of its x. At 270 its left corners are at 170 and still
    // visible while the right ones at 370 are not; at 400 even the left ones, at 300, are off the
    // screen.
    for (const auto& [x, corners] : {std::pair{0.0f, 4}, {270.0f, 2}, {400.0f, 0}}) {
        EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(page.SetX(x)), corners);
    }
}

}  // namespace
