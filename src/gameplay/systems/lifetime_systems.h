#pragma once

#include <string>
#include <vector>

#include "gameplay/systems/claw_system.h"

// Counts LifeTime down, and flags the entity Destroy once it is below zero.
class LifeTimeSystem : public engine::ecs::System {
public:
    explicit LifeTimeSystem(Contexts& contexts) : _mortal(contexts.game->GetGroup(GameMatcher::LifeTime)) {}
    void Execute() override;

private:
    GroupPtr _mortal;
};

// Counts Cooldown down, and removes it once it is below zero.
class CooldownSystem : public engine::ecs::System {
public:
    explicit CooldownSystem(Contexts& contexts) : _cooling(contexts.game->GetGroup(GameMatcher::Cooldown)) {}
    void Execute() override;

private:
    GroupPtr _cooling;
};

// Flags the children of the entities that are flagged Destroy; their children follow one pass later.
class DestroyEntityChildsSystem : public engine::ecs::System {
public:
    explicit DestroyEntityChildsSystem(Contexts& contexts);
    void Execute() override;
    void ClearCollected() override { _lostParentIds.clear(); }

private:
    GroupPtr _parents;
    GroupPtr _children;
    // Of the children flagged in the last pass: those are destroyed by now, and cannot be asked.
    std::vector<std::string> _lostParentIds;
};

// Destroys the entities that are still flagged Destroy at the end of the pass.
class DestroyEntitySystem : public engine::ecs::ReactiveSystem<Entity> {
public:
    explicit DestroyEntitySystem(Contexts& contexts);

private:
    bool Filter(const Entity& entity) const override { return entity.isDestroy(); }
    void React(const Entities& entities) override;

    Contexts& _contexts;
};
