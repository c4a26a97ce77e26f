#pragma once

#include "engine/prelude.h"

// Marks the scene's debugging aids.
class DebugModeController : public Component {};

// Lets a developer drag an item about. It removes itself unless the debug switch is on.
class DebugMoveItemsOnMachine : public TouchTarget {
public:
    bool TakesDrags() const override { return true; }
    void OnStart() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

    Vec2 startPosition{};
};
