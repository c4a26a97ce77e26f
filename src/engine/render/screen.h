#pragma once

#include "engine/core/affine.h"
#include "engine/scene/component.h"

// Three measures meet here. Screen points are pixels from the bottom left. Canvas units make every screen 540 wide
// and 960 to 1260 high. World units are 100 canvas units, with the origin in the middle of the 9:16 screen.
namespace engine {

inline constexpr float kUnitsPerWorldUnit = 100;

namespace screen {

inline constexpr float kWidth = 540;
inline constexpr float kMinHeight = 960;
inline constexpr float kMaxHeight = 1260;

Vec2 Pixels();
Vec2 Units();
Vec2 SurfacePixels();  // The letterbox included.

// Gives the game the largest part of a surface that has one of its shapes; the rest is letterboxed.
void FitInto(Vec2 surfacePixels);
// Between the surface's pixels, counted from its top left, and screen points.
Vec2 FromSurface(Vec2 pixel);
Affine ToSurface();

}  // namespace screen

// Says where the extra height of a tall screen goes. A scene needs none to be centred.
class Camera : public Component {
public:
    // 0 keeps the bottom of the 9:16 picture at the screen's bottom, 1 its top at the top.
    explicit Camera(float verticalAnchor) : verticalAnchor_(verticalAnchor) {}

    static Rect View();  // In world units.
    static Affine WorldToScreen();
    static Vec2 WorldToScreen(Vec2 world) { return WorldToScreen().Point(world); }
    static Vec2 ScreenToWorld(Vec2 point) { return View().At(point / screen::Pixels()); }
    static Vec2 WorldToViewport(Vec2 world) { return WorldToScreen(world) / screen::Pixels(); }
    static Vec2 ScreenToViewport(Vec2 point) { return point / screen::Pixels(); }
    static Vec2 ViewportToWorld(Vec2 fraction) { return View().At(fraction); }

    // Magnifies the world about the middle of the view. Canvases keep their size on the screen.
    static float Zoom();
    static void SetZoom(float zoom);

    void OnCreate() override;
    void OnDestroy() override;

private:
    float verticalAnchor_;
};

}  // namespace engine
