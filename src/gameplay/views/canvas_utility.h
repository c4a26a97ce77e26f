#pragma once

#include "engine/prelude.h"
#include "engine/render/screen.h"

namespace CanvasUtility {

// Where a world point shows on a canvas, measured from the canvas's centre.
inline Vec2 WorldToViewPort(Vec2 worldPosition, const Node& canvasRect) {
    return (engine::Camera::WorldToViewport(worldPosition) - 0.5f) * canvasRect.Size();
}

}  // namespace CanvasUtility
