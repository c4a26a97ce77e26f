#pragma once

#include "gameplay/entities/contexts.h"

// Marks a place at which new items may appear.
class SpawnPointBehaviour : public Component {
public:
    void OnStart() override {
        Contexts::sharedInstance().game->CreateEntity().IsSpawnPoint(true).AddPosition(GetNode().WorldPosition());
    }
};
