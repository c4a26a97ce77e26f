#pragma once

#include <string>
#include <string_view>

#include "engine/input/touch_target.h"
#include "engine/physics/rigid_body.h"

class b2Fixture;

namespace engine {

class Collider;

// Given to OnCollisionBegin of the components on the collider's node and on its body's.
struct Collision {
    Ref<Collider> own;
    Ref<Collider> other;
    Vec2 point{};
    float speed = 0;  // At which the two met.
};

// A solid shape in its node's space, part of the nearest rigid body on or above the node; with none it gets a static
// one. Its scale and its place on the body are read when it is enabled. A TouchArea on the node takes its shape.
class Collider : public Component, public TouchShape {
public:
    Vec2 offset{0, 0};
    float friction = 0.4f;
    float bounciness = 0;
    bool isSensor = false;  // Found by queries and touches, but nothing bumps into it.

    const std::string& Layer() const { return layer_; }
    void SetLayer(std::string_view layer);
    Ref<RigidBody> Body() const { return body_; }

    bool ContainsLocal(Vec2 point) const override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider(Vec2 size, bool round) : size_(size), round_(round) {}

    Vec2 size_;

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    void AttachTo(RigidBody& body);

    bool round_;
    std::string layer_ = "Default";
    Ref<RigidBody> body_;
    b2Fixture* fixture_ = nullptr;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius) : Collider(Vec2(2 * radius), true) {}
    float Radius() const { return size_.x / 2; }
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size) : Collider(size, false) {}
    Vec2 Size() const { return size_; }
};

}  // namespace engine
