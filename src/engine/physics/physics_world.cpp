/*
 * Steps the run's Box2D world and links it to the components. Step first takes over nodes moved by
 * hand and notes where the bodies are, then advances the world and delivers the contacts that
 * began. ShowBetweenSteps afterwards places the nodes between the noted poses and the new ones.
 * Bodies enter themselves in the list, and fixtures carry a pointer to their collider, which leads
 * contacts and queries back to the components.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include "engine/core/frame_time.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider& ColliderOf(b2Fixture* fixture) {
    // Relies on Collider::AttachTo having stored the collider in the fixture.
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

void Tell(Node& node, const Collision& collision) {
    // Goes by index and reads the size anew, because a callback may add components and so
    // invalidate an iterator.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        if (component.IsRunning()) Guarded(component, [&] { component.OnCollisionBegin(collision); });
    }
}

}  // namespace

// Box2D reports contacts in mid-step, when nothing may be changed, so they are kept until the step is over.
class PhysicsWorld::Contacts : public b2ContactListener, public b2ContactFilter {
public:
    explicit Contacts(PhysicsWorld& physics) : physics_(physics) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // One lookup is enough, since separated pairs are stored in both orders.
        return !physics_.separatedLayers.contains({ColliderOf(a).Layer(), ColliderOf(b).Layer()});
    }

    void BeginContact(b2Contact* contact) override {
        b2Fixture *a = contact->GetFixtureA(), *b = contact->GetFixtureB();
        if (a->IsSensor() || b->IsSensor()) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const Vec2 point(manifold.points[0].x, manifold.points[0].y);
        // The difference of the two bodies' velocities, without their spin: 3 to the right against
        // 1 to the left gives 4.
        const float speed = (a->GetBody()->GetLinearVelocity() - b->GetBody()->GetLinearVelocity()).Length();
        // Recorded once for either side, so that both find themselves in own.
        begun_.push_back({ColliderOf(a), ColliderOf(b), point, speed});
        begun_.push_back({ColliderOf(b), ColliderOf(a), point, speed});
    }

    void Deliver() {
        // The list is emptied before any callback runs, so nothing a callback does can alter the
        // one being walked.
        for (const Collision& collision : std::exchange(begun_, {})) {
            Node& node = collision.own->GetNode();
            Tell(node, collision);
            const Ref<RigidBody> body = collision.own->Body();
            // A collider on the body's own node has been told already.
            if (body && &body->GetNode() != &node) Tell(body->GetNode(), collision);
        }
    }

private:
    PhysicsWorld& physics_;
    std::vector<Collision> begun_;
};

PhysicsWorld::PhysicsWorld()
    : world(std::make_unique<b2World>(b2Vec2(0, -9.81f))), contacts_(std::make_unique<Contacts>(*this)) {
    world->SetContactListener(contacts_.get());
    world->SetContactFilter(contacts_.get());
}

// Defined here because the unique_ptrs need the complete b2World and Contacts to delete them.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
    if (bodies.empty()) return;
    for (RigidBody* body : bodies) {
        body->FollowNode();
        // Read from the body, not from the node, which may be showing a point between two steps.
        const b2Vec2 position = body->body_->GetPosition();
        body->beforeStep_ = {position.x, position.y, Degrees(body->body_->GetAngle())};
    }
    world->Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
    contacts_->Deliver();
}

void PhysicsWorld::ShowBetweenSteps(float share) {
    for (RigidBody* body : bodies) body->MoveNode(share);
}

std::vector<Ref<Collider>> PhysicsWorld::Overlap(Vec2 centre, float radius, const physics::Layers& layers) {
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform place({centre.x, centre.y}, b2Rot(0));
    std::vector<Ref<Collider>> found;
    for (RigidBody* body : bodies) {
        // Lets a query find a node where it was just put, without waiting for a step.
        body->FollowNode();
        for (b2Fixture* fixture = body->body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            Collider& collider = ColliderOf(fixture);
            if (!layers.empty() && std::ranges::count(layers, collider.Layer()) == 0) continue;
            if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, place, body->body_->GetTransform())) {
                found.emplace_back(collider);
            }
        }
    }
    // Measured to the node's position, not to the shape's edge or its offset; ties keep the order
    // in which they were found.
    std::ranges::stable_sort(
        found, {}, [&](Ref<Collider> collider) { return glm::distance(collider->GetNode().WorldPosition(), centre); });
    return found;
}

void physics::SetGravity(Vec2 gravity) {
    RunLocal<PhysicsWorld>().world->SetGravity({gravity.x, gravity.y});
}

void physics::SetLayersCollide(const std::string& a, const std::string& b, bool collide) {
    auto& separated = RunLocal<PhysicsWorld>().separatedLayers;
    for (const auto& pair : {std::pair(a, b), std::pair(b, a)}) {
        separated.erase(pair);
        if (!collide) separated.insert(pair);
    }
}

std::vector<Ref<Collider>> physics::OverlapCircle(Vec2 centre, float radius, const Layers& layers) {
    return RunLocal<PhysicsWorld>().Overlap(centre, radius, layers);
}

std::vector<Ref<Collider>> physics::OverlapPoint(Vec2 point, const Layers& layers) {
    // A point is a circle of radius zero.
    return OverlapCircle(point, 0, layers);
}

void physics::Step() {
    RunLocal<PhysicsWorld>().Step();
}

void physics::ShowBetweenSteps(float share) {
    RunLocal<PhysicsWorld>().ShowBetweenSteps(share);
}

}  // namespace engine
