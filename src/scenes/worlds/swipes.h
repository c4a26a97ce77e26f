#pragma once

#include "ui/widgets/swipe_detector_controller.h"

// A detector for paging, which does not mistake an unsteady tap for a swipe.
inline SwipeDetectorController& AddSwipeDetector(Node& node) {
    constexpr float kShortestSwipe = 50;
    auto& detector = node.Add<SwipeDetectorController>();
    detector.minSwipeDistCustom = kShortestSwipe;
    return detector;
}
