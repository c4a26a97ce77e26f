/*
 * Holds the picture's size, the surface around it, the camera and the zoom in one Display per run.
 * FitInto sets the sizes, and the conversions between surface, screen and world are worked out
 * from that state on each call.
 */
#include "engine/render/screen.h"

#include "engine/core/run_local.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct Display {
    Vec2 pixels{screen::kWidth, screen::kMinHeight};
    Vec2 surface = pixels;
    Ref<Camera> camera;
    float zoom = 1;
};

}  // namespace

Vec2 screen::Pixels() {
    return RunLocal<Display>().pixels;
}

Vec2 screen::Units() {
    return Pixels() * (kWidth / Pixels().x);
}

Vec2 screen::SurfacePixels() {
    return RunLocal<Display>().surface;
}

void screen::FitInto(Vec2 surfacePixels) {
    // At least 2 by 2, so that neither side rounds to 0 and becomes a divisor in Units or View.
    const Vec2 surface = glm::max(surfacePixels, Vec2(2, 2));
    // A wide surface loses width and a tall one height: 1920 by 1080 gives 608 by 1080, 1000 by
    // 3000 gives 1000 by 2333.
    const float width = std::min(surface.x, std::round(surface.y * kWidth / kMinHeight));
    const float height = std::min(surface.y, std::round(width * kMaxHeight / kWidth));
    Display& display = RunLocal<Display>();
    if (display.pixels != Vec2(width, height)) InvalidateLayout();
    display.pixels = {width, height};
    display.surface = surface;
}

Affine screen::ToSurface() {
    const Display& display = RunLocal<Display>();
    // Flips y, and floors the margin so that an odd remainder still lands on whole pixels.
    return {{1, 0}, {0, -1}, glm::floor((display.surface - display.pixels) * 0.5f) + Vec2(0, display.pixels.y)};
}

Vec2 screen::FromSurface(Vec2 pixel) {
    return ToSurface().Inverse().Point(pixel);
}

Rect Camera::View() {
    const Ref<Camera> camera = RunLocal<Display>().camera;
    const Vec2 units = screen::Units();
    // At 1260 units high, anchor 0 raises the centre by 150, so at zoom 1 the view's bottom stays
    // at -480.
    const Vec2 centre(0, camera ? (units.y - screen::kMinHeight) * (0.5f - camera->verticalAnchor_) : 0);
    const Vec2 half = units * 0.5f / Zoom();
    return {(centre - half) / kUnitsPerWorldUnit, (centre + half) / kUnitsPerWorldUnit};
}

float Camera::Zoom() {
    return RunLocal<Display>().zoom;
}

void Camera::SetZoom(float zoom) {
    RunLocal<Display>().zoom = zoom;
    InvalidateLayout();
}

Affine Camera::WorldToScreen() {
    const Rect view = View();
    const float scale = screen::Pixels().x / view.Size().x;
    return {{scale, 0}, {0, scale}, -view.min * scale};
}

void Camera::OnCreate() {
    RunLocal<Display>().camera = this;
    InvalidateLayout();
}

void Camera::OnDestroy() {
    InvalidateLayout();
}

}  // namespace engine
