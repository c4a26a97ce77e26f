#pragma once

#include "engine/prelude.h"

// Motions that go on for as long as their node is active.

// Drifts with the tilt of the device.
class AccelerometerParalax : public Component {
public:
    Vec2 displacementVector{1, 1};
    float displacementForce = 1;
    float speed = 2;

    void OnStart() override;
    void OnFrame() override;

private:
    Vec2 startPosition{};
};

// Bobs up and down.
class FloatWithCurve : public Component {
public:
    Curve floating{{0, 0}, {0.5f, 1}, {1, 0}};
    float speed = 3;  // The period, in seconds.
    float distance = 25;

    void OnStart() override { startingPos = GetNode().Position(); }
    void OnFrame() override;

private:
    Vec2 startingPos{};
    float step_ = 0;
};

class RotateAllTheTime : public Component {
public:
    float speed = 180;  // Degrees a second.

    void OnFrame() override;
};
