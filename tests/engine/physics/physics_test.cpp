/*
 * Drops balls on a floor and checks where they come to rest, what they touch and what queries
 * find. The fixture builds the floor, Ball adds bodies, and Step advances the world, so a change
 * to a body, layer or collider shows only after the next Step. Resting heights are compared with a
 * small tolerance.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace {

using engine::RigidBody;
using testing::ElementsAre, testing::IsEmpty;

struct BumpCounter : Component {
    void OnCollisionBegin(const engine::Collision&) override { ++bumps; }
    int bumps = 0;
};

class PhysicsTest : public EngineTest {
protected:
    static Node& Ball(Vec2 position, const std::string& layer = "Default") {
        Node& ball = NewNode("Ball").SetPosition(position);
        ball.Add<RigidBody>();
        ball.Add<engine::CircleCollider>(0.5f).SetLayer(layer);
        return ball;
    }

    // The box is 1 high and centred at -0.5, so its top lies at 0 and a ball of radius 0.5 rests
    // with its centre at 0.5.
    engine::Collider& floor = NewNode("Floor").SetPosition({0, -0.5f}).Add<engine::BoxCollider>(Vec2(20, 1));
};

TEST_F(PhysicsTest, ABallLandsOnceAndFallsOnWhenTheFloorIsSwitchedOffUnderIt) {
    Node& ball = Ball({0, 2});
    const BumpCounter& counter = ball.Add<BumpCounter>();
    Step(5);
    EXPECT_NEAR(ball.Position().y, 0.5, 0.02);
    // Lying on the floor for many steps must not count as new collisions.
    EXPECT_EQ(counter.bumps, 1);

    floor.SetEnabled(false);
    Step(1);
    EXPECT_LT(ball.Position().y, -3);
}

TEST_F(PhysicsTest, LayersDecideWhatCollidesAndWhatQueriesFind) {
    engine::physics::SetLayersCollide("Ghost", "Default", false);
    Node &ghost = Ball({-2, 1}, "Ghost"), &solid = Ball({2, 1}, "Item");
    Step(2);
    EXPECT_LT(ghost.Position().y, -3);
    // The solid ball rests at (2, 0.5). The query's centre is 0.8 away, less than the two radii of
    // 0.5 together, so the circle overlaps it; the bare point is beyond its edge.
    EXPECT_THAT(engine::physics::OverlapCircle({2.8f, 0.5f}, 0.5f, {"Item"}),
                ElementsAre(solid.Get<engine::Collider>()));
    EXPECT_THAT(engine::physics::OverlapPoint({2.8f, 0.5f}), IsEmpty());
}

TEST_F(PhysicsTest, AKinematicBodyStaysWhereItsNodeIsPutAndFallsFromThere) {
    Node& ball = Ball({0, 0.5f});
    Step(2);
    ball.Get<RigidBody>()->SetType(RigidBody::Type::Kinematic);
    tween::Move(ball, {3, 4}, 0.5f);
    Step(2);
    // The comparison is exact because gravity must not move a kinematic body off the place its
    // node was given.
    EXPECT_EQ(ball.Position(), Vec2(3, 4));

    ball.Get<RigidBody>()->SetType(RigidBody::Type::Dynamic);
    Step(3);
    EXPECT_NEAR(glm::distance(ball.Position(), Vec2(3, 0.5f)), 0, 0.02);
}

}  // namespace
