/*
 * Moves or turns a node every frame, in proportion to the frame's time.
 */
#include "ui/effects/idle_motions.h"

#include "engine/input/input.h"

void AccelerometerParalax::OnStart() {
    constexpr float kShortestVector = 0.00001f;
    const float length = std::hypot(displacementVector.x, displacementVector.y);
    // Scaled to length 1, so the default (1, 1) becomes about (0.71, 0.71) and displacementForce
    // sets the reach. A vector too short to divide by becomes zero.
    displacementVector = length < kShortestVector ? Vec2(0, 0) : displacementVector / length;
    startPosition = GetNode().Position();
}

void AccelerometerParalax::OnFrame() {
    const Vec3 acceleration = engine::input::Acceleration();
    const Vec2 tilt{std::clamp(acceleration.x, -1.0f, 1.0f), std::clamp(acceleration.y + acceleration.z, -1.0f, 1.0f)};
    const Vec2 target = startPosition + displacementForce * displacementVector * tilt;
    GetNode().SetPosition(engine::Lerp(GetNode().Position(), target, engine::Clamp01(Time().delta * speed)));
}

void FloatWithCurve::OnFrame() {
    // A speed of 0 would keep the loop below from ending.
    if (speed <= 0) return;
    step_ += Time().delta;
    while (step_ > speed) step_ -= speed;
    // Halfway through the period the default curve gives 1, which is the full distance from the
    // start.
    GetNode().SetPosition({startingPos.x, startingPos.y + floating(step_ / speed) * distance});
}

void RotateAllTheTime::OnFrame() {
    GetNode().SetRotation(std::fmod(GetNode().Rotation() + speed * Time().delta, 360.0f));
}
