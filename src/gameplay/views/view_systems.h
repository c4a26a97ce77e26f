#pragma once

#include "gameplay/systems/claw_system.h"

// Makes a view from each new PrefabName, and links it to the entity.
class AddViewSystem : public ReactiveClawSystem {
public:
    // With `isMimic` every view goes under `canvasElements`, and not only those of the canvas.
    AddViewSystem(Contexts& contexts, Node& canvasElements, bool isMimic);

private:
    bool Filter(const Entity& entity) const override { return entity.hasPrefabName() && !entity.isDestroy(); }
    void React(const Entities& entities) override;

    Ref<Node> _canvasElementsContainer;
    Ref<Node> _container;
};

// Gives followers the position of their target's view, and destroys those whose target is gone.
class FollowTargetSystem : public engine::ecs::System {
public:
    explicit FollowTargetSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& _contexts;
    GroupPtr _followTarget;
};

class RenderPositionSystem : public ReactiveClawSystem {
public:
    explicit RenderPositionSystem(Contexts& contexts)
        : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::Position) {}

private:
    bool Filter(const Entity& entity) const override { return entity.hasPosition() && entity.hasView(); }
    void React(const Entities& entities) override;
};

class DestroyViewSystem : public ReactiveClawSystem {
public:
    explicit DestroyViewSystem(Contexts& contexts)
        : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::Destroy) {}

private:
    bool Filter(const Entity& entity) const override { return entity.hasView() && entity.isDestroy(); }
    void React(const Entities& entities) override;
};
