#pragma once

#include "engine/prelude.h"

// Marks a touch with a dot, a cross through it and its coordinates.
class TouchPoint : public Component {
public:
    // The point is measured from the lower left corner of a canvas of this half width and half height.
    void SetPoint(float screenW, float screenH, Vec2 touchPoint, bool OnlyPointers);
    void SetCrossColor(Color color);
    void Desapair();

    void OnStart() override { CanvasG->alpha = 1; }

    Ref<Image> horizontalLine;
    Ref<Image> verticalLine;
    Ref<Node> Pointer;
    Ref<Label> Text;
    Ref<CanvasGroup> CanvasG;

private:
    Routine FadeOut();

    bool visible = false;
    RoutineHandle Fade;
};
