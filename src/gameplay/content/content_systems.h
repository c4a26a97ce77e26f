#pragma once

#include "gameplay/systems/claw_system.h"

// Makes the saved items of the current machine again, once the data is ready.
class LoadMachineContentSystem : public ReactiveClawSystem {
public:
    explicit LoadMachineContentSystem(Contexts& contexts)
        : ReactiveClawSystem(contexts, &Contexts::input, InputMatcher::DAOReady) {}

private:
    void React(const Entities&) override;
};

// Draws fresh items on request, once the tutorial is done.
class SpawnMachineContentSystem : public ReactiveClawSystem {
public:
    explicit SpawnMachineContentSystem(Contexts& contexts)
        : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::SpawnContent) {}

private:
    bool Filter(const Entity&) const override;
    void React(const Entities&) override;
};

// Gives a new item its saved pose, or else puts it at any spawn point.
class PlaceItemsInSpawnPointSystem : public ReactiveClawSystem {
public:
    explicit PlaceItemsInSpawnPointSystem(Contexts& contexts);

private:
    bool Filter(const Entity& entity) const override { return entity.hasView() && entity.isItem(); }
    void React(const Entities& items) override;

    GroupPtr _spawnPoints;
};

// Lets saves include the items, and saves, whenever new ones have got their views.
class SaveMachineContentSystem : public ReactiveClawSystem {
public:
    explicit SaveMachineContentSystem(Contexts& contexts)
        : ReactiveClawSystem(contexts, &Contexts::game, GameMatcher::View) {}

private:
    bool Filter(const Entity& entity) const override;
    void React(const Entities&) override;
};
