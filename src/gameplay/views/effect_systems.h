#pragma once

#include "gameplay/systems/claw_system.h"

// Each of these makes an effect entity where an entity's view is. The effect gets its own view in the next pass.

class OnUseVfxSystem : public ReactiveClawSystem {
public:
    explicit OnUseVfxSystem(Contexts& contexts) : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::Use) {}

private:
    bool Filter(const Entity& entity) const override { return entity.hasOnUseVfx() && entity.hasView(); }
    void React(const Entities& entities) override;
};

class OnDestroyVfxSystem : public ReactiveClawSystem {
public:
    explicit OnDestroyVfxSystem(Contexts& contexts)
        : ReactiveClawSystem(contexts, &Contexts::game, AllOf(GameMatcher::Destroy, GameMatcher::OnDestroyVfx)) {}

private:
    bool Filter(const Entity& entity) const override {
        return entity.hasOnDestroyVfx() && entity.isDestroy() && entity.hasView();
    }
    void React(const Entities& entities) override;
};

// This effect follows the entity.
class OnInteractableVfxSystem : public ReactiveClawSystem {
public:
    explicit OnInteractableVfxSystem(Contexts& contexts)
        : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::Interactable) {}

private:
    bool Filter(const Entity& entity) const override { return entity.hasOnInteractableVfx() && entity.hasView(); }
    void React(const Entities& entities) override;
};
