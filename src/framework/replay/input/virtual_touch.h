#pragma once

#include <array>
#include <functional>

#include "engine/input/input.h"
#include "engine/prelude.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

// Two simulated fingers, in slots 0 and 1, which touch the screen through the same pointers as real ones.
class VirtualTouch : public Component {
public:
    static constexpr int kSlots = 2;

    // Each slot's last position, and its last movement during a drag. Positions are screen points.
    static const std::array<engine::Touch, kSlots>& Touches();
    static engine::Touch GetTouch(int index) { return Touches().at(index); }
    static int TouchCount();  // Fingers that are down.

    // A press, or a release.
    void TapAt(int index, Vec2 position, bool isPressed);
    // Presses, drags for that much game time, releases, and then calls `onEnded` if given. The drag slows down towards
    // its end point and stops short of it; stored macros rely on that path.
    void HoldClickOverSeconds(std::function<void()> onEnded, int index, Vec2 startPosition, Vec2 endPosition,
                              float seconds);
    // Lifts the fingers without a click, and without calling anyone back.
    void AbandonDrags();

private:
    Routine Drag(std::function<void()> onEnded, int index, Vec2 position, Vec2 endPosition, float seconds);
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
