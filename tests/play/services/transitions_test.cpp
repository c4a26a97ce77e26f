/*
 * Swaps scenes by the current transition manager, by the older loader and by the older chain of
 * scenes, and checks that each road ends in one settled scene with working controls. Each test
 * starts at the machine, asks for a scene and polls until the swap is over. Along the way the
 * tests look for leftovers in memory, for two main scenes alive at once and for touches that get
 * through the curtain.
 */
#include "drive/commands.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "play/services/services_test.h"
#include "services/transitions/loader.h"
#include "services/transitions/loading_scene_manager.h"
#include "services/transitions/scene_names.h"
#include "services/transitions/transition_scene_manager.h"

#include <nlohmann/json.hpp>

namespace {

using namespace scene_names;
namespace scenes = engine::scenes;

class TransitionsTest : public ServicesTest {
protected:
    void SetUp() override { StartWith(Profile().TutorialDone()); }

    // Being the active scene is not enough: the old scene must be unloaded and the manager
    // finished. Until then a tap may meet the curtain, and a new request would be ignored.
    static bool IsAt(const std::string& scene) {
        return drive::ActiveScene() == scene && scenes::Count() == 1 &&
               !TransitionSceneManager::Instance()->isTransitioning;
    }

    void GoTo(const std::string& scene) {
        TransitionSceneManager::Instance()->DoTransitionToScene(scene);
        WaitFor(scene);
    }

    void WaitFor(const std::string& scene) {
        // The expectation runs at each poll and not just at the end, so it catches the machine and
        // the world selector being loaded together in the middle of a swap.
        WaitUntil([&] {
            EXPECT_FALSE(scenes::Named(kMain) && scenes::Named(kWorldSelector));
            return IsAt(scene);
        });
    }
};

// A round trip is two swaps, out and back. One for the first figures, 23 in the loop (trips 2 to
// 24) and one for the last figures make 25 trips, or 50 swaps.
TEST_F(TransitionsTest, FiftySwapsLeaveNothingBehind) {
    const auto statsAfterARoundTrip = [this] {
        for (const auto& [button, scene] : {std::pair{"WorldsButton", kWorldSelector}, {"Go", kMain}}) {
            Tap(button);
            WaitFor(scene);
            Step(1);
            engine::CaptureScreen();  // Textures are made when something is drawn.
        }
        return drive::RunCommand(*game, "stats");
    };
    // The first figures are taken after a whole trip, so that what is made once and then kept does
    // not count as a leak.
    const auto first = statsAfterARoundTrip();
    for (int trip = 2; trip < 25; ++trip) statsAfterARoundTrip();
    const auto last = statsAfterARoundTrip();
    for (const char* name : {"nodes", "entities", "routines", "tweens"}) EXPECT_LE(last[name], first[name]) << name;
    // Textures may differ by one per cent: 10,000,000 bytes at first allow 10,100,000 at the end.
    // The counts above get no such margin.
    constexpr double kOtherDigitsOnTheClock = 1.01;
    EXPECT_LE(last["textureBytes"].get<double>(), first["textureBytes"].get<double>() * kOtherDigitsOnTheClock);
    EXPECT_TRUE(CanTap("GrabButton"));
}

TEST_F(TransitionsTest, TheCurtainTakesEveryTouchAndASecondRequestIsIgnored) {
    // Opens a popup first, to show that the swap takes it away too.
    Tap("MenuButton");
    TransitionSceneManager::Instance()->DoTransitionToScene(kWorldSelector);
    Step(0.2);
    EXPECT_THAT(drive::Controls(), testing::IsEmpty());

    // Comes while the curtain is still down. Were it queued or obeyed, the game would end up at
    // the machine.
    TransitionSceneManager::Instance()->DoTransitionToScene(kMain);
    Step(4);
    EXPECT_TRUE(IsAt(kWorldSelector));
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
}

TEST_F(TransitionsTest, TheOlderRoadLeadsToTheMachineToo) {
    // Leaves the machine first, so that arriving there at the end proves that the chain led to it.
    GoTo(kWorldSelector);
    scenes::Load(kLogo);
    for (const char* stop : {kLogo, kSplash, kLoading})
        WaitUntil([&] { return static_cast<bool>(scenes::Named(stop)); });
    WaitUntil([] { return IsAt(kMain); });
    EXPECT_TRUE(CanTap("GrabButton"));
}

TEST_F(TransitionsTest, TheLoadingSceneFadesBothWays) {
    GoTo(kLoading);
    const auto loading = scenes::FindFirst<LoadingSceneManager>();
    loading->FadeOut();
    Step(0.3);
    EXPECT_EQ(loading->canvasGroup->alpha, 0);
    loading->FadeIn();
    Step(0.3);
    EXPECT_EQ(loading->canvasGroup->alpha, 1);
}

TEST_F(TransitionsTest, TheOlderLoaderSwapsScenesAndThenLetsTouchesThrough) {
    // Two initializers must still leave a single loader.
    for (int made = 0; made < 2; ++made) scenes::ActiveTop().AddChild("Initializator").Add<LoaderInitializator>();
    EXPECT_EQ(scenes::FindAll<Loader>().size(), 1u);

    Loader::DoTransitionToScene(kWorldSelector);
    Step(1.5);
    EXPECT_TRUE(IsAt(kWorldSelector));
    // The new scene is in place, yet the loader still holds back touches for a moment. They work
    // again within the next second.
    EXPECT_THAT(drive::Controls(), testing::IsEmpty());
    Step(1);
    EXPECT_THAT(drive::Controls(), testing::Not(testing::IsEmpty()));
}

}  // namespace
