/*
 * Drives tweens, sequences and the animator through simulated time with Step, then checks where
 * the node ended up and which callbacks ran.
 */
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class AnimationTest : public EngineTest {
protected:
    Node& node = NewNode();
};

TEST_F(AnimationTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    constexpr int kSteps = 2000;
    // Covers the eases up to InOutBounce, so one declared after it needs this bound moved.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int i = 0; i < kSteps; ++i) {
            const auto at = [&](float step) { return engine::Eased(static_cast<Ease>(ease), step / kSteps); };
            // One step is 1/2000 of the way, and the eased value may change by at most 0.02 over
            // it, which leaves room for steep curves but not for a jump.
            ASSERT_NEAR(at(i), at(i + 1), 0.02) << "ease " << ease << " at step " << i;
        }
    }
}

TEST_F(AnimationTest, EachStepOfALoopingSequenceStartsWhereTheLastEnded) {
    std::vector<float> seen;
    Sequence(node)
        .Append(tween::MoveX(node, 10, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { seen.push_back(node.Position().x); })
        .AppendInterval(1)
        .Append(tween::MoveX(node, 0, 1).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnComplete(node, [&] { seen.push_back(-1); });

    // One round lasts 3 seconds: move, wait, move back. At 2.5 the way back from 10 is half done,
    // hence 5; had that step taken its start when it was built, it would not set out from 10.
    Step(2.5);
    EXPECT_NEAR(node.Position().x, 5, 0.01);
    Step(10);
    // Both rounds reach 10 before the single completion adds -1.
    EXPECT_THAT(seen, ElementsAre(10, 10, -1));
    EXPECT_EQ(tween::Count(), 0u);
}

TEST_F(AnimationTest, CompletingAShakeRestoresTheScaleAndKillingSkipsTheCallback) {
    node.SetScale(2);
    bool completed = false;
    tween::ShakeScale(node, {.duration = 1});
    Step(0.1);
    EXPECT_NE(node.Scale(), Vec2(2, 2));
    tween::CompleteAll(node);
    EXPECT_EQ(node.Scale(), Vec2(2, 2));

    tween::MoveX(node, 1, 1).OnComplete(node, [&] { completed = true; }).Kill();
    // Runs past the tween's full second, so a callback that had survived Kill would have fired.
    Step(2);
    EXPECT_FALSE(completed);
}

TEST_F(AnimationTest, TheAnimatorFollowsTriggersBoolsAndEndings) {
    std::vector<std::string> entered;
    Animator& animator = node.Add<Animator>();
    animator.onStateEnter.Subscribe(node, [&](const std::string& state) { entered.push_back(state); });
    animator.AddState({.name = "idle", .loop = true})
        .AddState({.name = "hop", .next = "idle"})
        .AddState({.name = "nap"});
    // The first transition names no source state, while the second leads from idle to nap only.
    animator.AddTransition({.to = "hop", .parameter = "Hop"}).AddTransition({"idle", "nap", "Tired"});

    animator.SetTrigger("Hop");
    Step(3);
    animator.SetBool("Tired", true);
    Step(3);
    animator.Rebind();
    Step(3);

    // The hop returns to idle by its `next`, and the nap, which has none, stays until Rebind. That
    // the list ends in idle shows that Rebind also clears Tired, which would otherwise lead back
    // to nap.
    EXPECT_THAT(entered, ElementsAre("idle", "hop", "idle", "nap", "idle"));
}

}  // namespace
