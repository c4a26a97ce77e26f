/*
 * Adds speed times frame time to a running offset and writes it to the image's tileOffset.
 */
#include "ui/effects/offset_animations.h"

using engine::random::Cosmetic;

void MaterialOffsetAnimation::OnStart() {
    angle = Cosmetic().Range(0, 360);
}

void MaterialOffsetAnimation::OnFrame() {
    constexpr int kWidestTurn = 25;
    // The initial -999 lets the first turn come at once. Each turn overwrites offsetSpeed, so a
    // preset value lasts only while moveRandom is off.
    if (moveRandom && Time().now > lastRandomChange + randomChange) {
        lastRandomChange = Time().now;
        angle += Cosmetic().Range(-kWidestTurn, kWidestTurn);
        offsetSpeed = speed * DegreeToVector2(static_cast<float>(angle));
    }
    movement += offsetSpeed * Time().delta;
    mat->tileOffset = movement;
}

void RawImageOffsetAnimation::OnStart() {
    if (!img) img = GetNode().Get<Image>();
}

void RawImageOffsetAnimation::OnFrame() {
    movement += offsetSpeed * Time().delta;
    img->tileOffset = movement;
}
