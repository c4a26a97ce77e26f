#pragma once

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"

// Marks a node that covers the game, so that the back key opens and closes nothing unseen behind it.
class CoversTheGame : public Component {};

// Must be enabled before anything else that takes the back key.
class BackKeyGuard : public Component {
public:
    void OnFrame() override {
        if (engine::input::BackPressed() && engine::scenes::FindFirst<CoversTheGame>()) engine::input::TakeBackPress();
    }
};
