#pragma once

#include "engine/prelude.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

// Zooms the camera with a pinch: a real one, or during a replay a virtual one. The zoom ends when this is disabled.
class PanZoom : public Component {
public:
    void Zoom(float increment);  // Positive zooms in.

    void OnFrame() override;
    void OnDisable() override;

    // Bounds of half the height that the camera sees, in world units.
    float zoomOutMin = 1;
    float zoomOutMax = 8;
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
