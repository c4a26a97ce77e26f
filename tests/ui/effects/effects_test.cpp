/*
 * Steps time by hand and reads what small visual behaviours have done to nodes, colours and
 * animators. Most tests fill in a behaviour on the fixture's inactive node and then activate it,
 * which sets the behaviour going. Several hide, show or interrupt a node halfway, to prove that no
 * earlier animation goes on acting on it.
 */
#include "engine/input/input.h"
#include "support/engine_test.h"
#include "ui/effects/activation_behaviours.h"
#include "ui/effects/animator_randomizers.h"
#include "ui/effects/blinking_color_behaviour.h"
#include "ui/effects/dismiss_animation_behaviour.h"
#include "ui/effects/entrance_animations.h"
#include "ui/effects/fade_canvas_group_behaviour.h"
#include "ui/effects/idle_motions.h"
#include "ui/effects/offset_animations.h"
#include "ui/effects/palette_to_image_behaviour.h"
#include "ui/effects/rotate_animation_behaviour.h"
#include "ui/effects/toggle_child_game_object_behaviour.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class EffectsTest : public EngineTest {
protected:
    // Inactive, so that a test can set a behaviour up before it is enabled.
    Node& node = NewNode().SetActive(false);

    // Switching the node off and on makes its behaviours pass through disabling and enabling
    // again.
    void Reshow() { node.SetActive(false).SetActive(true); }
};

TEST_F(EffectsTest, AFadeKeepsAGivenDurationAndManagesItsNode) {
    CanvasGroup& group = node.Add<CanvasGroup>();
    group.alpha = 0;
    auto& fade = node.Add<FadeCanvasGroupBehaviour>();

    fade.DoFadeIn(2);
    Step(1);
    EXPECT_TRUE(node.IsActive());
    EXPECT_LT(group.alpha, 1);
    // The duration passed to DoFadeIn replaces the one stored in the behaviour.
    EXPECT_EQ(fade.fadeInDuration, 2);

    fade.DoFade(0.5f, 3);
    Step(0.4);
    EXPECT_EQ(group.alpha, 0.5f);

    fade.DoFadeOut();
    Step(0.1);
    fade.DoFadeIn(0.5f);
    Step(1);
    EXPECT_TRUE(node.IsActive()) << "The fade-out that was cut short must not hide the node";
    // Reaching 0 hides the node even when the fade was started by DoFade and not by DoFadeOut.
    fade.DoFade(0);
    Step(0.4);
    EXPECT_FALSE(node.IsActive());
}

TEST_F(EffectsTest, ANoticeReturnsToItsPlaceHoweverItLeaves) {
    // The height of 100 is the resting place that each way of leaving must restore; otherwise the
    // notice would drift a little further with every showing.
    node.SetY(100).Add<EnterAnimationBehaviour>();
    auto& dismissal = node.Add<DismissAnimationBehaviour>();

    node.SetActive(true);
    // Nobody calls Dismiss in this first round: the notice is still there after 2 seconds and has
    // left by itself by 2.5.
    Step(2);
    EXPECT_TRUE(node.IsActive());
    Step(0.5);
    EXPECT_FALSE(node.IsActive());
    EXPECT_EQ(node.Position().y, 100);

    node.SetActive(true);
    Step(1);
    dismissal.Dismiss();
    Step(0.1);
    // The second call comes in mid-slide, when the current height must not be mistaken for the
    // resting place.
    dismissal.Dismiss();
    Step(0.5);
    EXPECT_EQ(node.Position().y, 100) << "after a second tap in mid-slide";

    node.SetActive(true);
    Step(0.1);
    // After only 0.1 seconds the entrance is still running, so the two animations overlap when the
    // node is hidden.
    dismissal.Dismiss();
    Step(0.1);
    node.SetActive(false);
    Step(1);
    EXPECT_EQ(node.Position().y, 100) << "after being hidden while both animations run";
}

TEST_F(EffectsTest, ASpinnerShownAgainRunsOneFreshLoop) {
    auto& spinner = node.Add<RotateAnimationBehaviour>();
    spinner.objectToRotate = node;
    spinner.rotationDuration = 0.5f;
    node.SetActive(true);
    Step(1.3);
    // This count is the baseline: if the loop from the first showing survived beside the new one,
    // the count at the end would be higher.
    const std::size_t tweens = tween::Count();

    Reshow();
    // Each round lasts one second: the quarter turn takes 0.5 of it, so at 0.8 the spinner is at
    // rest. The first angle of -90 shows that the loop starts afresh from 0, and the fourth turn
    // completes the circle.
    for (const float angle : {-90.0f, -180.0f, -270.0f, 0.0f, -90.0f}) {
        Step(0.8);
        EXPECT_NEAR(engine::AngleBetween(node.Rotation(), angle), 0, 0.1);
        Step(0.2);
    }
    EXPECT_EQ(tween::Count(), tweens);
}

TEST_F(EffectsTest, BlinkingStopsOnTheOriginalColourAndRestartsWhenShownAgain) {
    Image& image = node.Add<Image>();
    auto& blinking = node.Add<BlinkingColorBehaviour>();
    blinking.imageToBlink = image;
    blinking.originalColor = kBlue;
    blinking.blinkColor = kRed;
    node.SetActive(true);
    Step(0.1);

    // The stop comes while the colour is on its way to red. The image must end on the original
    // colour, not on the mixture it had reached.
    blinking.StopBlinking();
    Step(0.3);
    EXPECT_EQ(image.color, kBlue);

    Reshow();
    // Shown again, the image reaches red within 0.4 seconds and is back to blue 0.5 seconds later.
    Step(0.4);
    EXPECT_EQ(image.color, kRed);
    Step(0.5);
    EXPECT_EQ(image.color, kBlue);
}

TEST_F(EffectsTest, AnInvertedTadaShrinksToNothing) {
    node.Add<TadaAnimationBehaviour>().inverted = true;
    node.SetScale(3).SetActive(true);
    // Checked before any step: activation itself replaces the scale of 3 with the starting scale
    // of 1.
    EXPECT_EQ(node.Scale().x, 1);
    Step(1);
    EXPECT_EQ(node.Scale().x, 0);
}

TEST_F(EffectsTest, IdleMotionsFollowTimeAndTilt) {
    // All three motions sit on children of the inactive node, so they start together when it is
    // activated.
    Node& floater = node.AddChild("Floater").SetY(10);
    floater.Add<FloatWithCurve>();
    Node& spinner = node.AddChild("Spinner");
    spinner.Add<RotateAllTheTime>();
    Node& layer = node.AddChild("Layer");
    auto& parallax = layer.Add<AccelerometerParalax>();
    parallax.displacementVector = {3, 4};
    parallax.displacementForce = 10;
    engine::input::SetAcceleration({5, -0.25f, -0.25f});
    node.SetActive(true);

    Step(4.5);

    EXPECT_NEAR(floater.Position().y, 35, 0.2);
    EXPECT_NEAR(spinner.Rotation(), 90, 0.2);
    EXPECT_NEAR(layer.Position().x, 6, 0.01);
    EXPECT_NEAR(layer.Position().y, -4, 0.01);
}

TEST_F(EffectsTest, TiledImagesScrollStraightOrWander) {
    Image& straight = node.Add<Image>();
    node.Add<RawImageOffsetAnimation>().offsetSpeed = {0.25f, 0};
    auto& wandering = node.Add<MaterialOffsetAnimation>();
    wandering.mat = node.AddChild("Wandering").Add<Image>();
    wandering.moveRandom = true;
    node.SetActive(true);

    Step(2);

    // A speed of 0.25 a second over 2 seconds gives an offset of 0.5.
    EXPECT_NEAR(straight.tileOffset.x, 0.5, 0.01);
    // The direction is random, so only the length of the speed vector can be checked.
    EXPECT_NEAR(std::hypot(wandering.offsetSpeed.x, wandering.offsetSpeed.y), wandering.speed, 0.001);
    EXPECT_NE(wandering.mat->tileOffset, Vec2(0, 0));
}

TEST_F(EffectsTest, APaletteTintsEachGroupInOneColourAndSkipsHiddenImages) {
    auto& tints = node.Add<PaletteToImageBehaviour>();
    tints.palette = {kRed, kBlue};
    tints.howToBehave = PaletteBehaviourType::ONE_RANDOM_COLOR_TO_EACH;
    int red = 0;
    // Were all groups tinted alike, the last check would fail. With two equally likely colours
    // that happens by chance about once in 524,288 runs, which is 2 to the power of 19.
    constexpr int kGroups = 20;
    for (int i = 0; i < kGroups; ++i) {
        Node& group = NewNode();
        group.Add<Image>();
        group.AddChild("Shown").Add<Image>();
        group.AddChild("Hidden").SetActive(false).Add<Image>();
        tints.whereToFindImagesToTint.emplace_back(group);
    }
    node.SetActive(true);

    for (const Ref<Node>& group : tints.whereToFindImagesToTint) {
        EXPECT_EQ(group->Child(0).Get<Image>()->color, group->Get<Image>()->color);
        // The hidden image keeps white, the colour it had before.
        EXPECT_EQ(group->Child(1).Get<Image>()->color, Color::White());
        red += group->Get<Image>()->color == kRed;
    }
    EXPECT_THAT(red, testing::AllOf(testing::Gt(0), testing::Lt(kGroups)));
}

TEST_F(EffectsTest, RandomizersPickAStateAndAStartingPoint) {
    Animator& animator = node.Add<Animator>();
    for (const char* name : {"idle", "signs", "wave"}) animator.AddState({.name = name, .loop = true});
    auto& start = node.Add<StartAtARandomPoint>();
    start.animator = animator;
    start.randomSpeed = {2, 3};
    // A list of one clip makes the random choice certain.
    node.Add<ClipRandomizer>()._clips = {"wave"};

    node.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "signs");
    EXPECT_GT(animator.NormalisedTime(), 0);
    // The allowance of 0.5 around 2.5 covers exactly the range from 2 to 3 given above.
    EXPECT_NEAR(animator.speed, 2.5, 0.5);
    Step();
    EXPECT_EQ(animator.CurrentState(), "wave");
}

TEST_F(EffectsTest, AToggleTakesTheFirstChildOrDoesNothing) {
    auto& toggle = node.SetActive(true).Add<ToggleChildGameObjectBehaviour>();
    // False has two meanings here: there is no child to toggle, or the child has just been hidden.
    // True means that it is now shown.
    EXPECT_FALSE(toggle.Toggle());

    Node& child = node.AddChild("Child").SetActive(false);
    EXPECT_TRUE(toggle.Toggle());
    EXPECT_TRUE(child.IsActive());
    EXPECT_FALSE(toggle.Toggle());
    EXPECT_FALSE(child.IsActive());
}

TEST_F(EffectsTest, AnAnimationsEndSwitchesNodesAndRemovesItsOwn) {
    // The node is destroyed during this test, so the last check needs a Ref, which turns null; the
    // reference named node must not be used by then.
    const Ref<Node> own = node.SetActive(true);
    auto& end = node.Add<AnimationEnd>();
    Node& next = NewNode().SetActive(false);
    Node& previous = NewNode();
    end.turnOnOnEnd = {next};
    end.turnOffOnEnd = {previous};

    end.AnimationHasEnded();
    Step();

    EXPECT_TRUE(next.IsActive());
    EXPECT_FALSE(previous.IsActive());
    EXPECT_FALSE(own);
}

TEST_F(EffectsTest, TwoTextsTakeTurnsUntilTheirNodesLifetimeIsOver) {
    auto& texts = node.Add<ToggleTextAnimator>();
    texts._textON = node.AddChild("On").Add<Label>();
    texts._textOff = node.AddChild("Off").Add<Label>();
    // The first toggle shows the off text. The parent is still inactive here, so IsActive answers
    // for a node's own switch and not for its parents.
    for (const bool on : {false, true}) {
        texts.Toggle();
        EXPECT_EQ(texts._textON->GetNode().IsActive(), on);
        EXPECT_EQ(texts._textOff->GetNode().IsActive(), !on);
    }

    // The lifetime of 1 second runs from activation: the node is there at 0.9 seconds and gone by
    // 1.2.
    node.Add<SpriteLifetime>().lifetime = 1;
    const Ref<Node> alive = node.SetActive(true);
    Step(0.9);
    EXPECT_TRUE(alive);
    Step(0.3);
    EXPECT_FALSE(alive);
}

}  // namespace
