/*
 * Moves the heroine out of view and back, and plays her walk into a machine. Init supplies the
 * callback that GoToMachine runs when the walk ends, and TurnBack makes another walk possible.
 */
#include "screens/worlds/world_tumblett_controller.h"

namespace {

constexpr float kGoingUpSeconds = 0.39f;
constexpr float kComingBackSeconds = 0.19f;

}  // namespace

void WorldTumblettController::Init(std::function<void()> whenInMachine) {
    onGoingToMachine = std::move(whenInMachine);
    // Init runs again with later selections, when she may be out of view, so the first position is
    // kept.
    if (!originalCurrentTumblettPosition) originalCurrentTumblettPosition = currentTumblettView->Position();
}

void WorldTumblettController::GoToMachine() {
    // The flag stays set after the walk; TurnBack clears it.
    if (std::exchange(goingToMachine, true)) return;
    // Finishes a move under way, so she walks from its end position.
    move_.Complete();
    isAnimating = true;
    currentTumblettAnimator->SetEnabled(true);
    if (tinyTumblettContainer) tinyTumblettContainer->SetActive(true);
    After(kWalkSeconds, [this] {
        isAnimating = false;
        if (onGoingToMachine) onGoingToMachine();
    });
}

void WorldTumblettController::TurnBack() {
    goingToMachine = false;
    currentTumblettAnimator->Rebind();
    currentTumblettAnimator->SetEnabled(false);
    if (tinyTumblettContainer) tinyTumblettContainer->SetActive(false);
}

void WorldTumblettController::PlayTumblettGoingUpAnimation() {
    Follow(tween::MoveInWorld(*currentTumblettView, outOfViewPosition, kGoingUpSeconds));
}

void WorldTumblettController::SetTumblettAtNormalStance() {
    if (originalCurrentTumblettPosition)
        Follow(tween::Move(*currentTumblettView, *originalCurrentTumblettPosition, kComingBackSeconds));
}

void WorldTumblettController::Follow(const Tween& move) {
    // A new move replaces the old one, so the two never pull her apart.
    move_.Kill();
    move_ = move;
}
