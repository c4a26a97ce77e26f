#pragma once

#include "engine/ecs/systems.h"
#include "gameplay/entities/contexts.h"

// Turns the first finger into Input entities. Those, and the collision reports, live for one pass.
class EmitInputSystem : public engine::ecs::System {
public:
    static constexpr float minMagnitude = 10;  // In pixels; a finger that moves less in a frame rests.

    explicit EmitInputSystem(Contexts& contexts) : _contexts(contexts) {}

    void Execute() override;
    void Cleanup() override;

private:
    Contexts& _contexts;
};
