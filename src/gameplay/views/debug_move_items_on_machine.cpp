/*
 * Converts the pointer's screen position to world space at each drag and puts the node there,
 * keeping no offset from the point where it was grabbed.
 */
#include "gameplay/views/debug_move_items_on_machine.h"

#include "engine/render/screen.h"
#include "foundation/app_config.h"

void DebugMoveItemsOnMachine::OnStart() {
    if (!AppConfig::showDebugStuff) Destroy();
}

void DebugMoveItemsOnMachine::OnPointerDown(const Pointer& pointer) {
    startPosition = engine::Camera::ScreenToWorld(pointer.position);
}

void DebugMoveItemsOnMachine::OnDrag(const Pointer& pointer) {
    GetNode().SetPosition(engine::Camera::ScreenToWorld(pointer.position));
}
