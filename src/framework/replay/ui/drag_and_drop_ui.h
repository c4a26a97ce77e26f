#pragma once

#include "engine/prelude.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem::UI {

// Lets a finger move its node about a canvas. A recording is suspended for as long as the node is held.
class DragAndDropUI : public TouchTarget {
public:
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const Pointer&) override;
    void OnBeginDrag(const Pointer& pointer) override { OnPointerDown(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override;
    void OnEndDrag(const Pointer& pointer) override { OnPointerUp(pointer); }

    Ref<Canvas> currentCanvas;
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem::UI
