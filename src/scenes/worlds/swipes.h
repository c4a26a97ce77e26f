#pragma once

#include "ui/widgets/swipe_detector_controller.h"

// Takes the drags that begin on or below its node, so that a swipe is never also a tap.
class DragCatcher : public TouchTarget {
public:
    bool TakesDrags() const override { return true; }
};

// A detector for paging, which does not mistake an unsteady tap for a swipe.
inline SwipeDetectorController& AddSwipeDetector(Node& node) {
    constexpr float kShortestSwipe = 50;
    node.Add<DragCatcher>();
    auto& detector = node.Add<SwipeDetectorController>();
    detector.minSwipeDistCustom = kShortestSwipe;
    return detector;
}
