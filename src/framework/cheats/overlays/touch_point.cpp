/*
 * Places a dot, a cross and a coordinate text at a point, and fades them out together when
 * Desapair is called. A new point stops a fade in progress and restores full opacity.
 */
#include "framework/cheats/overlays/touch_point.h"

#include "engine/core/format.h"

void TouchPoint::SetPoint(float screenW, float screenH, Vec2 touchPoint, bool OnlyPointers) {
    Fade.Stop();
    visible = true;
    CanvasG->alpha = 1;

    // Moves the origin from the corner to the centre: with half sizes 400 and 300, the point (500,
    // 100) becomes (100, -200).
    const Vec2 dot = touchPoint - Vec2(screenW, screenH);
    horizontalLine->GetNode().SetActive(!OnlyPointers).SetPosition({0, dot.y}).SetWidth(2 * screenW);
    verticalLine->GetNode().SetActive(!OnlyPointers).SetPosition({dot.x, 0}).SetHeight(2 * screenH);
    Pointer->SetPosition(dot);
    Text->GetNode().SetActive(!OnlyPointers);
    Text->SetText(engine::Format("{0:0.#} X {1:0.#}", dot.x, dot.y));
}

void TouchPoint::SetCrossColor(Color color) {
    horizontalLine->color = verticalLine->color = color;
}

void TouchPoint::Desapair() {
    // The flag is cleared as it is read, so a second call does not start a second fade.
    if (std::exchange(visible, false)) Fade = StartRoutine(FadeOut());
}

Routine TouchPoint::FadeOut() {
    // A full fade from 1 takes about a sixth of a second.
    constexpr float kAlphaASecond = 6;
    while (CanvasG->alpha > 0) {
        CanvasG->alpha = std::max(0.0f, CanvasG->alpha - Time().delta * kAlphaASecond);
        co_await NextFrame();
    }
}
