#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Body;

namespace engine {

// Lets physics move its node, with the colliders on and below it. Moving or turning the node by hand moves the body.
// All values are in world units.
class RigidBody : public Component {
public:
    enum class Type { Dynamic, Kinematic, Static };

    struct Settings {
        Type type = Type::Dynamic;
        float mass = 1;
        float gravityScale = 1;
        float linearDrag = 0;
        float angularDrag = 0.05f;
        bool freezeRotation = false;
    };

    RigidBody() = default;
    explicit RigidBody(Settings settings) : settings_(settings) {}

    const Settings& GetSettings() const { return settings_; }
    void SetSettings(const Settings& settings);
    void SetType(Type type);
    void SetGravityScale(float scale);
    void SetFreezeRotation(bool freeze);
    void SetLayer(std::string_view layer);  // Of all its colliders.

    // These do nothing, and read zero, while the body is not running.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force);  // For the next physics step.
    void AddImpulse(Vec2 impulse);
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    void ApplyMass();
    void FollowNode();
    void MoveNode(float shareOfStep);

    Settings settings_;
    b2Body* body_ = nullptr;
    // Poses are x, y and degrees.
    Vec3 beforeStep_{};
    Vec3 shown_{};
};

}  // namespace engine
