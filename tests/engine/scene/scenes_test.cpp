/*
 * Registers three small scenes, starts the runtime, and checks the order of component callbacks,
 * how scenes load, merge and replace each other, what missing assets report, and how a node
 * changes parent. Scene A is open when a test begins, so counts and indices start from it.
 * Destruction and loading are carried out by stepping, so expectations follow a step.
 */
#include "support/engine_test.h"

namespace {

using engine::LoadMode;
using testing::ElementsAre, testing::HasSubstr;
namespace scenes = engine::scenes;

using Calls = std::vector<std::string>;

struct Witness : Component {
    explicit Witness(Calls& calls) : calls(calls) {}
    void Note(const std::string& what) { calls.push_back(GetNode().Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // A reference, so the list has to outlive the component, which still writes to it in
    // OnDestroy.
    Calls& calls;
};

class ScenesTest : public EngineTest {
protected:
    ScenesTest() {
        // The name is captured by value because the scene is built later, when the loop variable
        // is gone. The order matters too: loading by index 2 gives C.
        for (const std::string name : {"A", "B", "C"}) scenes::Register(name, [=](Node& top) { top.AddChild(name); });
        runtime->Start();
        Step();
    }
};

TEST_F(ScenesTest, CallbacksComeInTheirOrderAndOnlyOnceATreeIsBuilt) {
    Calls calls;
    Node& root = NewNode().BuildChild("a", [&](Node& a) {
        a.Add<Witness>(calls);
        a.AddChild("b").Add<Witness>(calls);
        a.AddChild("hidden").SetActive(false).Add<Witness>(calls);
        calls.push_back("built");
    });
    // Destroyed before its first step, the tree still gets one whole frame. Each phase runs for a
    // and then b before the next begins, and the inactive node gets no callback at all.
    root.Destroy();
    Step();
    EXPECT_THAT(calls,
                ElementsAre("built", "a create", "b create", "a enable", "b enable", "a start", "b start", "a frame",
                            "b frame", "a late", "b late", "a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(ScenesTest, TwoLoadsCanBeHeldAndReleasedInEitherOrder) {
    const auto b = scenes::Load("B", LoadMode::Additive), c = scenes::Load(2, LoadMode::Additive);
    b->allowActivation = c->allowActivation = false;
    Step(1);
    // A held load stops at 0.9 and its scene is not yet counted, which leaves A alone.
    EXPECT_FLOAT_EQ(b->progress, 0.9f);
    EXPECT_EQ(scenes::Count(), 1);

    c->allowActivation = true;
    Step();
    EXPECT_TRUE(c->isDone && !b->isDone);
    // B is still held, so A is at 0 and C at 1. The nodes of the first move into the second, which
    // becomes the active scene.
    scenes::Merge(*scenes::At(0), *scenes::At(1));
    EXPECT_EQ(scenes::Active()->Name(), "C");
    EXPECT_EQ(scenes::Of(*scenes::Find("/A")), scenes::Active());
}

TEST_F(ScenesTest, ASingleLoadSparesOnlyPersistentNodes) {
    const Ref<Node> kept = NewNode(), lost = NewNode();
    scenes::MakePersistent(*kept);
    scenes::Load("A");
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(ScenesTest, WhatIsMissingIsNamedOnceAndShowsNothing) {
    EXPECT_FALSE(Template("No/template").Instantiate());
    // The two spellings differ only in case and share one error, which names the first. A missing
    // scene's load is done at once, so nothing waits for it forever.
    EXPECT_FALSE(Sprite("No/picture") || Sprite("no/Picture"));
    EXPECT_TRUE(scenes::Load("NoScene")->isDone);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("No/template"), HasSubstr("No/picture"), HasSubstr("NoScene")));
}

TEST_F(ScenesTest, ReparentingCanKeepTheWorldPlacement) {
    Node& parent = NewCanvas().AddChild("Turned").Place({40, -90}, {80, 20}, anchor::kTop).SetRotation(30);
    // With true the node keeps its place in the world: under a parent turned by 30 its own
    // rotation has to make up for that, and the world rotation stays 0.
    Node& node = NewNode().SetPosition({1, 2}).SetParent(parent, true);
    EXPECT_NEAR(glm::distance(node.WorldPosition(), Vec2(1, 2)), 0, 1e-4);
    EXPECT_NEAR(node.WorldRotation(), 0, 1e-4);
    EXPECT_NEAR(node.ToWorld().Scale().x, 1, 1e-4);
}

}  // namespace
