/*
 * Turns the presses, moves and releases of numbered pointers into callbacks on touch targets.
 * Press hit-tests and stores a Pointer in the run's State, Move replaces that record, and Lift
 * takes it out for both Release and Cancel. The record is brought up to date before the targets
 * are called, because a callback may press or release pointers itself. Moving or lifting an id
 * that is not down does nothing.
 */
#include "engine/input/pointers.h"

#include <map>

#include "engine/core/run_local.h"
#include "engine/render/screen.h"

namespace engine::pointers {
namespace {

constexpr float kDragThresholdUnits = 10;

// The selection and the last position outlast the pointer that set them, so typed text still has a
// receiver after the finger has lifted.
struct State {
    std::map<int, Pointer> down;
    Ref<TouchTarget> selected;
    Vec2 lastPosition{};
};

// Takes a copy of the pointer: the callback may inject touches of its own.
void Send(Ref<TouchTarget> target, void (TouchTarget::*callback)(const Pointer&), Pointer pointer) {
    // An empty target is skipped, so callers pass theirs unchecked.
    if (target) Guarded(target, [&] { ((*target).*callback)(pointer); });
}

// Guards down, enter, drag, click and text. Up, exit and end of drag go out without it, so a
// target disabled in mid-press still learns that the press is over.
bool Listens(Ref<TouchTarget> target) {
    return target && target->IsRunning() && target->IsInteractable();
}

// Begins at the pressed target's own node and climbs. A button that takes no drags inside a list
// that does yields the list; a drag taker that is not interactable is passed over.
Ref<TouchTarget> DragTaker(Ref<TouchTarget> pressed) {
    for (Ref<Node> node = pressed ? &pressed->GetNode() : nullptr; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* target = dynamic_cast<TouchTarget*>(component.get());
            if (target && target->TakesDrags() && Listens(target)) return target;
        }
    }
    return {};
}

void Hover(const Pointer& pointer, Ref<TouchTarget> before) {
    if (pointer.over == before) return;
    Send(before, &TouchTarget::OnPointerExit, pointer);
    if (Listens(pointer.over)) Send(pointer.over, &TouchTarget::OnPointerEnter, pointer);
}

void Lift(int id, Vec2 position, bool mayClick) {
    // Taken out of the map before any callback, so that a callback may press the same id anew.
    auto entry = RunLocal<State>().down.extract(id);
    if (!entry) return;
    Pointer& pointer = entry.mapped();
    pointer.position = position;
    // Decided before OnPointerUp goes out, as that callback may move or disable the target. A
    // finger that slid off and lifts elsewhere does not click.
    const bool clicked =
        mayClick && !pointer.dragging && Listens(pointer.pressed) && HitTest(position) == pointer.pressed;
    Send(pointer.pressed, &TouchTarget::OnPointerUp, pointer);
    if (clicked) Send(pointer.pressed, &TouchTarget::OnPointerClick, pointer);
    if (pointer.dragging) Send(pointer.dragged, &TouchTarget::OnEndDrag, pointer);
    Send(pointer.over, &TouchTarget::OnPointerExit, pointer);
}

}  // namespace

void Press(int id, Vec2 position) {
    // An id that is pressed twice is first released where it was, so the earlier press gets its
    // up.
    if (const Pointer* stale = Find(id)) Release(id, stale->position);
    RunLocal<State>().lastPosition = position;
    const Ref<TouchTarget> hit = HitTest(position);
    const Pointer pointer = RunLocal<State>().down[id] = {.id = id,
                                                          .position = position,
                                                          .pressPosition = position,
                                                          .pressed = Listens(hit) ? hit : nullptr,
                                                          .dragged = DragTaker(hit),
                                                          .over = hit};
    // A press on nothing, or on a target that does not listen, selects nothing and so deselects
    // the former one.
    Select(pointer.pressed);
    Hover(pointer, nullptr);
    Send(pointer.pressed, &TouchTarget::OnPointerDown, pointer);
}

void Move(int id, Vec2 position) {
    const Pointer* current = Find(id);
    if (!current || current->position == position) return;
    RunLocal<State>().lastPosition = position;
    const Pointer before = *current;
    Pointer pointer = before;
    pointer.position = position;
    pointer.delta = position - before.position;
    pointer.over = HitTest(position);
    // The threshold grows with the screen: at twice screen::kWidth pixels it is 20, and a drag
    // begins beyond that. Once begun it goes on, even if the finger returns to where it was
    // pressed.
    const float threshold = kDragThresholdUnits * screen::Pixels().x / screen::kWidth;
    pointer.dragging |= pointer.dragged && glm::distance(position, pointer.pressPosition) > threshold;
    const bool dragBegins = pointer.dragging && !before.dragging;
    // A list that starts to scroll takes the finger away from the button under it.
    const bool pressLost = dragBegins && pointer.pressed != pointer.dragged;
    // With pressed empty, the later Lift sends this target neither a second up nor a click.
    if (pressLost) pointer.pressed = nullptr;
    RunLocal<State>().down[id] = pointer;

    Hover(pointer, before.over);
    if (pressLost) Send(before.pressed, &TouchTarget::OnPointerUp, pointer);
    if (dragBegins) Send(pointer.dragged, &TouchTarget::OnBeginDrag, pointer);
    if (pointer.dragging && Listens(pointer.dragged)) Send(pointer.dragged, &TouchTarget::OnDrag, pointer);
}

void Release(int id, Vec2 position) {
    Lift(id, position, true);
}

void Cancel(int id) {
    if (const Pointer* pointer = Find(id)) Lift(id, pointer->position, false);
}

void Wheel(Vec2 position, float notches) {
    // The wheel needs no pointer to be down; it goes where a drag from this position would go.
    if (const auto target = DragTaker(HitTest(position))) Guarded(target, [&] { target->OnWheel(notches); });
}

void Type(std::string_view text) {
    if (const auto target = Selected(); Listens(target)) Guarded(target, [&] { target->OnText(text); });
}

// The result points into the map and holds until that pointer is lifted; pressing other ids does
// not move it.
const Pointer* Find(int id) {
    const auto& down = RunLocal<State>().down;
    const auto found = down.find(id);
    return found == down.end() ? nullptr : &found->second;
}

Vec2 LastPosition() {
    return RunLocal<State>().lastPosition;
}

Ref<TouchTarget> HitTest(Vec2 position) {
    return HitTest(position, InDrawOrder<TouchTarget>());
}

Ref<TouchTarget> HitTest(Vec2 position, const std::vector<Placed<TouchTarget>>& targets) {
    // Backwards through the draw order, so what is drawn last is asked first.
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        const Placement& placement = target->placement;
        if (!placement.blocksTouches || !placement.clip.Contains(position)) continue;
        // A node scaled to zero has no inverse and cannot be hit.
        if (placement.toScreen.Determinant() == 0) continue;
        if (target->component->Contains(placement.toScreen.Inverse().Point(position), placement.rect)) {
            // Returned even when it is not interactable, so that it still blocks what lies behind.
            return target->component;
        }
    }
    return {};
}

Ref<TouchTarget> Selected() {
    return RunLocal<State>().selected;
}

void Select(Ref<TouchTarget> target) {
    // Exchanged before the callbacks, so Selected() already gives the new target inside
    // OnDeselect.
    const Ref<TouchTarget> before = std::exchange(RunLocal<State>().selected, target);
    if (before == target) return;
    if (before) Guarded(before, [&] { before->OnDeselect(); });
    if (target) Guarded(target, [&] { target->OnSelect(); });
}

}  // namespace engine::pointers
