#pragma once

#include <string>

#include "gameplay/systems/claw_system.h"

// Makes the claw of the hat that the player wears, and swaps it on request.
class CreatePlayerSystem : public ReactiveClawSystem {
public:
    explicit CreatePlayerSystem(Contexts& contexts)
        : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::CreatePlayer) {}

    void Initialize() override;

private:
    bool Filter(const Entity& entity) const override { return entity.hasCreatePlayer() && !entity.isDestroy(); }
    void React(const Entities& requests) override;
    void CreateClaw(const std::string& templatePath);
};

// Puts a new claw at the spawn point, which is also the height that she returns to.
class PlaceClawInSpawnPointSystem : public ReactiveClawSystem {
public:
    PlaceClawInSpawnPointSystem(Contexts& contexts, Ref<Node> spawnPoint)
        : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::View), _spawnPoint(spawnPoint) {}

private:
    bool Filter(const Entity& entity) const override { return entity.hasView() && entity.isPlayer(); }
    void React(const Entities& claws) override;

    Ref<Node> _spawnPoint;
};
