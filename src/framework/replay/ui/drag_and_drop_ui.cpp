/*
 * Moves a node with the finger, keeps it inside its canvas, and holds back the recorder's writing
 * meanwhile.
 */
#include "framework/replay/ui/drag_and_drop_ui.h"

#include "engine/render/screen.h"
#include "framework/replay/input/write_replay_inputs.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem::UI {

void DragAndDropUI::OnPointerDown(const Pointer&) {
    WriteReplayInputs::Instance()->IsWriteAllowed = false;
}

void DragAndDropUI::OnPointerUp(const Pointer&) {
    WriteReplayInputs& recorder = *WriteReplayInputs::Instance();
    // Writing resumes only if a recording is running, so a release cannot switch it on by itself.
    recorder.IsWriteAllowed = recorder.isWriting();
}

void DragAndDropUI::OnDrag(const Pointer& pointer) {
    const Node& canvas = currentCanvas->GetNode();
    const Vec2 finger = canvas.ToWorld().Inverse().Point(engine::Camera::ScreenToWorld(pointer.position));
    // On a canvas 1000 wide, the centre of a node 200 wide may lie up to 400 from the middle. A
    // node larger than the canvas gets 0 instead of a negative reach.
    const Vec2 reach = glm::max((canvas.Size() - GetNode().Size()) / 2.0f, Vec2(0, 0));
    const Vec2 toCentre = (anchor::kCentre - GetNode().Pivot()) * GetNode().Size();
    // The limits hold for the node's centre but its pivot is what gets placed, so `toCentre` is
    // added for the clamp and taken off again.
    GetNode().SetWorldPosition(canvas.ToWorld().Point(glm::clamp(finger + toCentre, -reach, reach) - toCentre));
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem::UI
