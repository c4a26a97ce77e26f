/*
 * Keeps a Box2D body and its node together although either may move. beforeStep_ is the body's
 * pose before the last step, the body itself holds the pose after it, and shown_ is the node's
 * pose when the two were last matched. MoveNode places the node between the first two, and
 * FollowNode takes a node that differs from shown_ as moved by hand. The Box2D body exists from
 * OnEnable to OnDisable; the settings outlast it.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include "engine/core/run_local.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Vec3 PoseOf(const Node& node) {
    return {node.WorldPosition(), node.WorldRotation()};
}

Vec3 PoseOf(const b2Body& body) {
    return {body.GetPosition().x, body.GetPosition().y, Degrees(body.GetAngle())};
}

b2BodyType ToBox2d(RigidBody::Type type) {
    if (type == RigidBody::Type::Dynamic) return b2_dynamicBody;
    return type == RigidBody::Type::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

void RigidBody::OnEnable() {
    PhysicsWorld& physics = RunLocal<PhysicsWorld>();
    beforeStep_ = shown_ = PoseOf(GetNode());
    b2BodyDef definition;
    definition.position = {shown_.x, shown_.y};
    definition.angle = Radians(shown_.z);
    body_ = physics.world->CreateBody(&definition);
    physics.bodies.push_back(this);
    SetSettings(settings_);
    for (const Ref<Collider> collider : GetNode().GetAllInChildren<Collider>()) {
        // Colliders below a nested rigid body belong to that one.
        if (collider->IsRunning() && collider->GetNode().GetInParents<RigidBody>() == this) collider->AttachTo(*this);
    }
}

void RigidBody::OnDisable() {
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // The fixtures go with the body, so their colliders must forget them first, or they would
        // later destroy them again.
        reinterpret_cast<Collider*>(fixture->GetUserData().pointer)->fixture_ = nullptr;
    }
    PhysicsWorld& physics = RunLocal<PhysicsWorld>();
    std::erase(physics.bodies, this);
    physics.world->DestroyBody(std::exchange(body_, nullptr));
}

void RigidBody::SetSettings(const Settings& settings) {
    settings_ = settings;
    // Settings made while there is no body are kept, and OnEnable applies them.
    if (!body_) return;
    // The type comes before the mass, because Box2D ignores mass data on a body that is not
    // dynamic.
    body_->SetType(ToBox2d(settings.type));
    body_->SetGravityScale(settings.gravityScale);
    body_->SetLinearDamping(settings.linearDrag);
    body_->SetAngularDamping(settings.angularDrag);
    body_->SetFixedRotation(settings.freezeRotation);
    ApplyMass();
    WakeUp();
}

void RigidBody::SetType(Type type) {
    settings_.type = type;
    SetSettings(settings_);
}

void RigidBody::SetGravityScale(float scale) {
    settings_.gravityScale = scale;
    SetSettings(settings_);
}

void RigidBody::SetFreezeRotation(bool freeze) {
    settings_.freezeRotation = freeze;
    SetSettings(settings_);
}

void RigidBody::SetLayer(std::string_view layer) {
    for (const Ref<Collider> collider : GetNode().GetAllInChildren<Collider>()) {
        if (collider->GetNode().GetInParents<RigidBody>() == this) collider->SetLayer(layer);
    }
}

// The colliders give the mass its spread; the settings give its amount.
void RigidBody::ApplyMass() {
    // Starts again from the fixtures, so repeated calls do not scale what was scaled before. If
    // they weigh 4 and the settings say 2, the inertia is halved.
    body_->ResetMassData();
    b2MassData mass;
    body_->GetMassData(&mass);
    mass.I *= mass.mass > 0 ? settings_.mass / mass.mass : 0;
    mass.mass = settings_.mass;
    body_->SetMassData(&mass);
}

Vec2 RigidBody::Velocity() const {
    return body_ ? Vec2(body_->GetLinearVelocity().x, body_->GetLinearVelocity().y) : Vec2(0, 0);
}

void RigidBody::SetVelocity(Vec2 velocity) {
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    if (body_) body_->SetAngularVelocity(Radians(degreesPerSecond));
}

void RigidBody::AddForce(Vec2 force) {
    if (body_) body_->ApplyForceToCenter({force.x, force.y}, true);
}

void RigidBody::AddImpulse(Vec2 impulse) {
    if (body_) body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void RigidBody::WakeUp() {
    if (body_) body_->SetAwake(true);
}

// Takes over only what was changed by hand: the node lags the body by part of a step.
void RigidBody::FollowNode() {
    constexpr float kUnnoticeable = 1e-4f;
    const Vec3 now = PoseOf(GetNode());
    if (now == shown_) return;
    Vec3 pose = PoseOf(*body_);
    for (int i = 0; i < 3; ++i) {
        // Goes by axis. If the body is at x 2 and the node shows 1.5, changing only y leaves x at
        // 2. beforeStep_ gets the new value too, or the node would glide there from its old place.
        if (std::abs(now[i] - shown_[i]) > kUnnoticeable) pose[i] = beforeStep_[i] = now[i];
    }
    shown_ = now;
    body_->SetTransform({pose.x, pose.y}, Radians(pose.z));
    WakeUp();
    // What rested on it would otherwise sleep on in mid-air.
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void RigidBody::MoveNode(float shareOfStep) {
    // A sleeping body has not moved, so its node stays; a change by hand is picked up by the next
    // step.
    if (!body_->IsAwake()) return;
    // Must come before the node is written, which would overwrite a move by hand.
    FollowNode();
    // From x 1 to 2, a share of 0.25 shows 1.25.
    const Vec3 pose = Lerp(beforeStep_, PoseOf(*body_), shareOfStep);
    if (pose == shown_) return;
    Node& node = GetNode();
    // Poses hold world angles but Rotation is the node's own, so the difference is added: own 10,
    // shown 40 and pose 45 give 15.
    node.SetWorldPosition(pose).SetRotation(node.Rotation() + pose.z - shown_.z);
    // Read back from the node, so that rounding is not taken for a move by hand.
    shown_ = PoseOf(node);
}

}  // namespace engine
