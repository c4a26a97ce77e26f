#pragma once

#include "gameplay/systems/claw_system.h"

// Starts a machine reset: opens the floor under the old items, and asks for new ones.
class DeactivateMachineColliderSystem : public ReactiveClawSystem {
public:
    DeactivateMachineColliderSystem(Contexts& contexts, Ref<engine::Collider> collider)
        : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::ResetContent), _collider(collider) {}

private:
    void React(const Entities& requests) override;

    Ref<engine::Collider> _collider;
};

// Ends it: closes the floor and destroys the old items.
class ActivateMachineColliderSystem : public ReactiveClawSystem {
public:
    ActivateMachineColliderSystem(Contexts& contexts, Ref<engine::Collider> collider)
        : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::IsReseting, engine::ecs::GroupEvent::Removed),
          _collider(collider) {}

private:
    void React(const Entities&) override;

    Ref<engine::Collider> _collider;
};
