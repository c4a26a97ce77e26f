#pragma once

#include "engine/prelude.h"

// Keeps its node at one height in the world.
class LockYValues : public Component {
public:
    float yValue = 3.94f;

    void OnFrame() override {
        const Vec2 position = GetNode().WorldPosition();
        if (position.y != yValue) GetNode().SetWorldPosition({position.x, yValue});
    }
};
