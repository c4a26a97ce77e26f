#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger in this frame. Positions are screen points.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};
    bool injected = false;
    bool cancelled = false;  // It ended because the application was interrupted, not because it was lifted.
};

// What the player did since the last frame, for code that polls. Widgets get the same through the pointers.
namespace input {

// A finger begins and ends in different frames, however quick the tap. Those that began on a node that
// KeepsTouches are left out.
const std::vector<Touch>& Touches();
std::vector<Touch> RealTouches();
Vec2 LastTouchPosition();
// Presses an injected pointer, which also counts as a touch from the next frame until it has been released.
void InjectPress(int finger, Vec2 position);

bool BackPressed();
// True for the first caller in a frame in which back was pressed, so that one press does one thing.
bool TakeBackPress();

bool WasTyped(char letter);  // In either case.

Vec3 Acceleration();  // In g; a desktop lies still.

// For the window and the harness: these take effect in the next frame.
void QueueTouch(int finger, TouchPhase phase, Vec2 position);
void QueueWheel(Vec2 position, float notches);
void QueueText(std::string text);  // "\b" deletes, "\n" submits.
void QueueBack();
void SetAcceleration(Vec3 acceleration);

// For the Runtime.
void BeginFrame();
void CancelTouches();  // Ends those of real fingers in the next frame, without a click.

}  // namespace input
}  // namespace engine
