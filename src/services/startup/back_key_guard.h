#pragma once

#include <functional>

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"

// Marks a node that covers the game, so that the back key opens and closes nothing unseen behind it.
class CoversTheGame : public Component {
public:
    std::function<void()> onBack;  // What the back key does while this is the newest cover. Unset, nothing.
};

// Must be enabled before anything else that takes the back key.
class BackKeyGuard : public Component {
public:
    void OnFrame() override {
        if (!engine::input::BackPressed()) return;
        const auto covers = engine::scenes::FindAll<CoversTheGame>();
        if (covers.empty() || !engine::input::TakeBackPress()) return;
        if (const auto newest = covers.back(); newest->onBack) newest->onBack();
    }
};
