#pragma once

#include "gameplay/systems/claw_system.h"

// Makes grabbed items ride on the claw's grab point, and lets them fall when they are released.
class ProcessGrabbedSystem : public engine::ecs::System {
public:
    explicit ProcessGrabbedSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& _contexts;
    GroupPtr _grabbed;
};

// Pays out what the claw has brought up, lets her move again, and saves.
class ProcessRewardPhaseSystem : public ReactiveClawSystem {
public:
    explicit ProcessRewardPhaseSystem(Contexts& contexts);

private:
    bool Filter(const Entity& entity) const override { return entity.isRewardPhase() && !entity.isDestroy(); }
    void React(const Entities& claws) override;

    GroupPtr _grabbedItems;
};

// Keeps a piñata that the reward would destroy in the claw, to be tapped.
class ProcessGrabbedPinataSystem : public ReactiveClawSystem {
public:
    explicit ProcessGrabbedPinataSystem(Contexts& contexts);

private:
    void React(const Entities& claws) override;

    GroupPtr _grabbedPinatas;
};
