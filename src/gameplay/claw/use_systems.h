#pragma once

#include "engine/physics/physics.h"
#include "gameplay/systems/claw_system.h"

// Marks the usable entity under a new touch with Use.
class UseOnTouchBeganSystem : public ReactiveClawSystem {
public:
    UseOnTouchBeganSystem(Contexts& contexts, engine::physics::Layers usableLayers);

private:
    void React(const Entities& touches) override;

    engine::physics::Layers _usableLayers;
    GroupPtr _usable;
};

// Pays one draw of a tapped piñata's reward.
class UsePinataSystem : public ReactiveClawSystem {
public:
    explicit UsePinataSystem(Contexts& contexts)
        : ReactiveClawSystem(contexts, &Contexts::game, AllOf(GameMatcher::Use, GameMatcher::Interactable)) {}

private:
    bool Filter(const Entity& entity) const override { return entity.isUse() && entity.isPinata(); }
    void React(const Entities& pinatas) override;
};

// The same for any other entity with a reward, such as a figure on a hat.
class OnUseRewardSystem : public ReactiveClawSystem {
public:
    explicit OnUseRewardSystem(Contexts& contexts)
        : ReactiveClawSystem(contexts, &Contexts::game, AllOf(GameMatcher::Use, GameMatcher::Interactable)) {}

private:
    bool Filter(const Entity& entity) const override { return entity.isUse() && entity.hasOnUseRewardId(); }
    void React(const Entities& entities) override;
};

// Destroys what is used up, and lets the claw move again.
class ConsumeItemWithUsesSystem : public ReactiveClawSystem {
public:
    explicit ConsumeItemWithUsesSystem(Contexts& contexts)
        : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::UsesAmount) {}

private:
    bool Filter(const Entity& entity) const override {
        return entity.hasUsesAmount() && entity.usesAmount().value <= 0;
    }
    void React(const Entities& usedUp) override;
};
