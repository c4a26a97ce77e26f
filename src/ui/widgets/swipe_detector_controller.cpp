/*
 * Turns a single finger's touches into swipe events. Each frame passes the touches to
 * HandleSwipping, which notes where and when a stroke began and lets EndStroke judge it on
 * release. The zone variant narrows this to frames in which its touch area is pressed or has just
 * been let go.
 */
#include "ui/widgets/swipe_detector_controller.h"

#include "ui/util/util.h"

void SwipeDetectorController::HandleSwipping(bool shouldAct) {
    if (shouldAct) HandleSwipping(engine::input::Touches());
}

void SwipeDetectorController::HandleSwipping(const std::vector<engine::Touch>& touches) {
    if (touches.size() != 1) return;
    const engine::Touch& touch = touches.front();
    if (touch.phase == engine::TouchPhase::Began) {
        isSwipe = true;
        fingerStartTime = Time().now;
        fingerStartPos = touch.position;
    } else if (touch.cancelled) {
        isSwipe = false;
    } else if (touch.phase == engine::TouchPhase::Ended) {
        EndStroke(touch.position);
    }
}

void SwipeDetectorController::EndStroke(Vec2 position) {
    if (minSwipeDistCustom > 0) minSwipeDist = minSwipeDistCustom;
    if (maxSwipeTimeCustom > 0) maxSwipeTime = maxSwipeTimeCustom;
    const Vec2 travel = position - fingerStartPos;
    // Clears the flag as it reads it, so a stroke is judged once and a release without a recorded
    // beginning is dropped.
    if (!std::exchange(isSwipe, false)) return;
    if (Time().now - fingerStartTime >= maxSwipeTime || std::hypot(travel.x, travel.y) <= minSwipeDist) return;

    // The longer axis decides, and a tie counts as vertical. A travel of (30, -40) is 50 long and
    // reports DOWN.
    if (std::abs(travel.x) > std::abs(travel.y)) {
        OnSwipeEvent.Raise(travel.x >= 0 ? Direction::RIGHT : Direction::LEFT);
    } else {
        OnSwipeEvent.Raise(travel.y >= 0 ? Direction::UP : Direction::DOWN);
    }
}

void SwipeDetectorInZoneController::IsPointerUp() {
    isPointerDown = false;
    isPointerUpFrame = true;
}

void SwipeDetectorInZoneController::ListenToOwnNode() {
    const Ref<TouchArea> zone = Util::AddUniqueComponent<TouchArea>(GetNode());
    zone->onDown.Subscribe(*this, &SwipeDetectorInZoneController::IsPointerDown);
    zone->onUp.Subscribe(*this, &SwipeDetectorInZoneController::IsPointerUp);
}

void SwipeDetectorInZoneController::OnFrame() {
    // Lets one more frame through after the finger lifts; without it the Ended touch that
    // completes the swipe would be missed.
    const bool justLifted = std::exchange(isPointerUpFrame, false);
    HandleSwipping(detectionEnabled && (isPointerDown || justLifted));
}
