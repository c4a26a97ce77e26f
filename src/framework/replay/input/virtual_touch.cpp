/*
 * Simulates two fingers by driving the engine's pointers and keeping a touch record for each slot.
 * A tap updates both and then notes which input field is selected, so that script text can reach
 * it. A drag is a routine that presses, moves once a frame and releases through the same tap
 * method. The records are shared by the whole run, not held by the component.
 */
#include "framework/replay/input/virtual_touch.h"

#include "engine/input/pointers.h"
#include "framework/replay/keyboard/virtual_key_board.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {
namespace {

constexpr int kFirstPointerId = 100;  // Far from those of real fingers.
constexpr Vec2 kOffScreen{-1, -1};

struct Fingers {
    std::array<engine::Touch, VirtualTouch::kSlots> touches;
};

int PointerId(int slot) {
    return kFirstPointerId + slot;
}

// A slot other than 0 or 1 makes `at` throw. Presses and releases leave `delta` at zero.
void Record(int slot, engine::TouchPhase phase, Vec2 position, Vec2 delta = {}) {
    RunLocal<Fingers>().touches.at(slot) = {PointerId(slot), phase, position, delta};
}

// The script's Field lines provide the text, so the device must not open its own keyboard.
void TargetSelectedField() {
    Ref<InputField>& target = VirtualKeyBoard::Instance()->tmpField;
    // The old target is let go before the new one is held, so a field that stays selected ends up
    // held.
    if (target) target->holdSoftKeyboard = false;
    target = engine::pointers::Selected().As<InputField>();
    if (target) target->holdSoftKeyboard = true;
}

}  // namespace

const std::array<engine::Touch, VirtualTouch::kSlots>& VirtualTouch::Touches() {
    return RunLocal<Fingers>().touches;
}

int VirtualTouch::TouchCount() {
    int count = 0;
    // Counted from the pointers, because a slot's record stays in place after its finger is
    // lifted.
    for (int slot = 0; slot < kSlots; ++slot) count += engine::pointers::Find(PointerId(slot)) != nullptr;
    return count;
}

void VirtualTouch::TapAt(int index, Vec2 position, bool isPressed) {
    Record(index, isPressed ? engine::TouchPhase::Began : engine::TouchPhase::Ended, position);
    (isPressed ? engine::input::InjectPress : engine::pointers::Release)(PointerId(index), position);
    TargetSelectedField();
}

void VirtualTouch::HoldClickOverSeconds(std::function<void()> onEnded, int index, Vec2 startPosition, Vec2 endPosition,
                                        float seconds) {
    StartRoutine(Drag(std::move(onEnded), index, startPosition, endPosition, seconds));
}

Routine VirtualTouch::Drag(std::function<void()> onEnded, int index, Vec2 position, Vec2 endPosition, float seconds) {
    TapAt(index, position, true);
    for (float elapsed = 0; elapsed < seconds;) {
        // Each step starts from the current position, not from the drag's start. From 0 to 100 in
        // one second, with frames of 0.25, the positions are 0, 25, 62.5 and 90.625, where the
        // finger lifts.
        const Vec2 before = std::exchange(position, engine::Lerp(position, endPosition, elapsed / seconds));
        elapsed += Time().delta;
        Record(index, engine::TouchPhase::Moved, position, position - before);
        engine::pointers::Move(PointerId(index), position);
        co_await NextFrame();
    }
    TapAt(index, position, false);
    if (onEnded) onEnded();
}

void VirtualTouch::AbandonDrags() {
    StopAllRoutines();
    // Stopping the routines skips their own release, so the pointers must be lifted here.
    for (int slot = 0; slot < kSlots; ++slot) engine::pointers::Release(PointerId(slot), kOffScreen);
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
