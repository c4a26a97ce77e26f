/*
 * Keeps a Box2D fixture for a collider while it is enabled, built in the space of the rigid body
 * it belongs to. Either side may start first: OnEnable attaches to a body that already runs, and a
 * starting body calls AttachTo itself.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include "engine/scene/node.h"

namespace engine {

void Collider::SetLayer(std::string_view layer) {
    if (layer == layer_) return;
    layer_ = layer;
    if (!fixture_) return;
    // Contacts that already exist are filtered again by the new layer.
    fixture_->Refilter();
    body_->WakeUp();
}

bool Collider::ContainsLocal(Vec2 point) const {
    return round_ ? glm::distance(point, offset) <= size_.x / 2
                  : Rect{offset - size_ / 2.0f, offset + size_ / 2.0f}.Contains(point);
}

void Collider::OnEnable() {
    const Ref<RigidBody> body = GetNode().GetInParents<RigidBody>();
    // A body that starts later takes its colliders itself.
    if (!body) GetNode().Add<RigidBody>(RigidBody::Settings{.type = RigidBody::Type::Static});
    if (body && body->body_) AttachTo(*body);
}

void Collider::OnDisable() {
    if (!fixture_) return;
    body_->body_->DestroyFixture(std::exchange(fixture_, nullptr));
    body_->ApplyMass();
}

void Collider::AttachTo(RigidBody& body) {
    constexpr float kSmallest = 0.01f;
    // Drops an earlier fixture, so attaching again does not leave two.
    OnDisable();
    body.FollowNode();
    const Affine toWorld = GetNode().ToWorld();
    const Node& bodyNode = body.GetNode();
    // Box2D bodies have no scale, so the node's scale goes into the shape: a 2 by 1 box scaled by
    // 3 gets half sizes 3 and 1.5.
    const Affine toBody = Affine::From(bodyNode.WorldPosition(), bodyNode.WorldRotation(), {1, 1}).Inverse();
    const Vec2 centre = toBody.Point(toWorld.Point(offset));
    const Vec2 half = glm::max(size_ * toWorld.Scale() / 2.0f, kSmallest);

    b2CircleShape circle;
    circle.m_p = {centre.x, centre.y};
    // Under uneven scale the larger side wins, as a fixture's circle cannot be an ellipse.
    circle.m_radius = std::max(half.x, half.y);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, circle.m_p, Radians(GetNode().WorldRotation() - bodyNode.WorldRotation()));

    b2FixtureDef definition;
    definition.shape = round_ ? static_cast<b2Shape*>(&circle) : &box;
    // Without density a sensor adds nothing to the body's mass.
    definition.density = isSensor ? 0 : 1;
    definition.friction = friction;
    definition.restitution = bounciness;
    definition.isSensor = isSensor;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = body;
    fixture_ = body.body_->CreateFixture(&definition);
    body.ApplyMass();
}

}  // namespace engine
