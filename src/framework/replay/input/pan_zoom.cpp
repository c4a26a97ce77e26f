/*
 * Turns the change in distance between two fingers into camera zoom, within bounds on the visible
 * height.
 */
#include "framework/replay/input/pan_zoom.h"

#include "engine/render/screen.h"
#include "framework/replay/script/read_replay_inputs.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {
namespace {

constexpr float kWorldUnitsPerPixel = 0.01f;

std::vector<engine::Touch> FingersDown() {
    const Ref<ReadReplayInputs> reader = ReadReplayInputs::Instance();
    if (!reader || !reader->IsReading()) return engine::input::RealTouches();
    return {VirtualTouch::Touches().begin(), VirtualTouch::Touches().begin() + VirtualTouch::TouchCount()};
}

}  // namespace

void PanZoom::OnFrame() {
    const auto fingers = FingersDown();
    if (fingers.size() != 2) return;
    const Vec2 apart = fingers[0].position - fingers[1].position;
    // Taking back this frame's movement gives the earlier distance. Fingers now 300 pixels apart
    // that moved 10 each away from the other were 280 apart, so the increment is 0.2.
    const Vec2 apartBefore = apart - (fingers[0].delta - fingers[1].delta);
    Zoom((glm::length(apart) - glm::length(apartBefore)) * kWorldUnitsPerPixel);
}

void PanZoom::Zoom(float increment) {
    const float halfHeight = engine::Camera::View().Size().y / 2;
    const float wanted = std::clamp(halfHeight - increment, zoomOutMin, zoomOutMax);
    // Zoom and visible height are inversely related: going from a half height of 5 to 4 multiplies
    // the zoom by 1.25.
    engine::Camera::SetZoom(engine::Camera::Zoom() * halfHeight / wanted);
}

void PanZoom::OnDisable() {
    engine::Camera::SetZoom(1);
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
