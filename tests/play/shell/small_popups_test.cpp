/*
 * Covers the shell's small popups and two helper behaviours. The popup tests open theirs by the
 * back key or by TogglePopup and follow the taps to the result: the game ended, a rating stored or
 * a link sent. The behaviour tests build bare nodes in the active scene, fill in the fields by
 * hand and let time pass before looking.
 */
#include "engine/scene/scenes.h"
#include "platform/call_recorder.h"
#include "support/play_test.h"
#include "ui/effects/toggle_child_game_object_behaviour.h"
#include "ui/popups/toggle_popup.h"
#include "ui/shell/popup_loading_transition_controller.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

using SmallPopupsTest = PlayTest;

TEST_F(SmallPopupsTest, TheBackKeyAsksBeforeQuitting) {
    StartWith(Profile().TutorialDone());
    Back();
    Tap("PopupQuitGame/Stay");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    // Staying closes the question without ending the game, and a second press of the back key must
    // be able to ask again.
    EXPECT_FALSE(game->HasEnded());

    Back();
    TapAtOnce("PopupQuitGame/Quit");
    EXPECT_TRUE(game->HasEnded());
}

TEST_F(SmallPopupsTest, OnlyAPlayerWhoHasFunIsAskedForARating) {
    StartWith(Profile().TutorialDone());
    TogglePopup("PopupFun");
    Tap("PopupFun/No");
    // A player who says no is let go without being asked to rate.
    EXPECT_THAT(OpenPopups(), IsEmpty());

    TogglePopup("PopupFun");
    Step(0.3);
    Tap("PopupFun/Yes");
    EXPECT_THAT(OpenPopups(), ElementsAre("PopupRateUS"));
    Tap("PopupRateUS/Rate");
    EXPECT_TRUE(Player().ratedUs);
    EXPECT_THAT(platform::Calls().Take(platform::CallKind::Link), ElementsAre("https://store.example/tumbletta"));
}

// The rating is recorded on the tap, before the question about leaving is answered, so Cancel
// holds back the link but not the rating.
TEST_F(SmallPopupsTest, AMinorWhoDeclinesToLeaveStillCountsAsHavingRated) {
    StartWith(Profile().TutorialDone().Pref("PlayerAge", 15));
    TogglePopup("PopupRateUS");
    Step(0.3);
    Tap("PopupRateUS/Rate");
    Tap("OutOfAppPopup/Cancel");

    EXPECT_TRUE(Player().ratedUs);
    EXPECT_THAT(platform::Calls().Take(platform::CallKind::Link), IsEmpty());
}

TEST_F(SmallPopupsTest, ASceneBoundNodeShowsOnlyWhereItIsWanted) {
    StartWith(Profile().TutorialDone());
    // Covers the four pairs of listed scene and wish while MainScene is the active one. With
    // WorldSelectorScene listed and false wished, the active scene is not the listed one, so the
    // child is shown.
    for (const bool wantedInListed : {true, false}) {
        for (const std::string listed : {"MainScene", "WorldSelectorScene"}) {
            Node& node = engine::scenes::ActiveTop().AddChild("Holder");
            const Node& child = node.AddChild("Child");
            auto& binding = node.Add<ToggleChildGameObjectBySceneBehaviour>();
            binding.scenesOfInterest = {listed};
            binding.activateGOInThatScene = wantedInListed;
            // The fields are filled in after the behaviour was added, so it needs this moment to
            // act on them.
            Step(0.1);
            EXPECT_EQ(child.IsActive(), (listed == "MainScene") == wantedInListed);
        }
    }
}

TEST_F(SmallPopupsTest, TheCurtainCallsBackOnceClosedAndOnceOpenAgain) {
    StartWith(Profile().TutorialDone());
    Node& node = engine::scenes::ActiveTop().AddChild("Curtain");
    const Ref<PopupLoadingTransitionController> curtain = node.Add<PopupLoadingTransitionController>();
    // Begins hidden, so that finding it active later proves that the animation switched it on.
    curtain->transitionInContainer = node.AddChild("In").SetActive(false);
    curtain->transitionOutContainer = node.AddChild("Out");
    std::string calls;
    // Both callbacks write into one string, which records their order and would also show a
    // repeated call.
    curtain->Init([&] { calls += "in"; }, [&] { calls += " out"; });

    curtain->DoAllAnimations();
    Step(0.2);
    // The closing is still under way at 0.2 seconds. Its callback has come by 0.4, with the
    // closing container hidden again, and the opening one by 0.6.
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(curtain->transitionInContainer->IsActive());
    Step(0.2);
    EXPECT_EQ(calls, "in");
    EXPECT_FALSE(curtain->transitionInContainer->IsActive());
    Step(0.2);
    EXPECT_EQ(calls, "in out");
}

}  // namespace
