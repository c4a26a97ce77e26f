#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/physics.h"

class b2World;

namespace engine {

// The run's Box2D world. Game code uses the components and physics.h.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Step();
    void ShowBetweenSteps(float share);
    std::vector<Ref<Collider>> Overlap(Vec2 centre, float radius, const physics::Layers& layers);

    std::unique_ptr<b2World> world;
    std::vector<RigidBody*> bodies;
    std::set<std::pair<std::string, std::string>> separatedLayers;  // Each pair in both orders.

private:
    class Contacts;
    std::unique_ptr<Contacts> contacts_;
};

}  // namespace engine
