/*
 * Takes each corner of a node's rectangle from local space to world space, then through the camera
 * to screen pixels, and counts from 0 to 4 those inside the screen.
 */
#include "ui/util/renderer_extensions.h"

#include "engine/render/screen.h"

int RendererExtensions::CountCornersVisibleFrom(const Node& node) {
    const Rect screen{{0, 0}, engine::screen::Pixels()};
    const Rect rect = node.LocalRect();
    const engine::Affine toWorld = node.ToWorld();
    int visible = 0;
    for (const Vec2 corner : {anchor::kBottomLeft, anchor::kTopLeft, anchor::kTopRight, anchor::kBottomRight}) {
        if (screen.Contains(engine::Camera::WorldToScreen(toWorld.Point(rect.At(corner))))) ++visible;
    }
    return visible;
}
