#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/prelude.h"

// Reports quick one-finger strokes anywhere on the screen.
class SwipeDetectorController : public Component {
public:
    enum class Direction { UP, DOWN, LEFT, RIGHT };

    Event<Direction> OnSwipeEvent;

    float minSwipeDist = 0.4f;  // In screen points.
    float maxSwipeTime = 0.5f;
    float minSwipeDistCustom = 0;  // These two replace the two above when they are above 0.
    float maxSwipeTimeCustom = 0;
    bool detectionEnabled = true;

    void HandleSwipping(bool shouldAct);
    void HandleSwipping(const std::vector<engine::Touch>& touches);

    void OnFrame() override { HandleSwipping(detectionEnabled); }
    void OnDisable() override { isSwipe = false; }

private:
    void EndStroke(Vec2 position);

    double fingerStartTime = 0;
    Vec2 fingerStartPos{};
    bool isSwipe = false;
};

// Reports only strokes that begin on its zone, whose touch area calls IsPointerDown and IsPointerUp.
class SwipeDetectorInZoneController : public SwipeDetectorController {
public:
    void IsPointerDown() { isPointerDown = true; }
    void IsPointerUp();
    // Makes this node's touch area, added if need be, the zone.
    void ListenToOwnNode();

    void OnFrame() override;

private:
    bool isPointerDown = false;
    bool isPointerUpFrame = false;
};
