/*
 * Turns input into claw state: a grab press switches a moving claw to falling, and a finger on the
 * screen sets her horizontal direction while the stick is in use.
 */
#include "gameplay/claw/steering_systems.h"

#include "engine/render/screen.h"

SetFallingPhaseSystem::SetFallingPhaseSystem(Contexts& contexts)
    : ReactiveClawSystem(contexts, &Contexts::input, InputMatcher::GrabButtonPressed),
      _resets(Game().GetGroup(GameMatcher::IsReseting)) {}

void SetFallingPhaseSystem::React(const Entities& presses) {
    // Presses are consumed even when the claw cannot fall, so none is left over to drop her later.
    for (const EntityPtr& press : presses) Input().DestroyEntity(*press);
    const EntityPtr claw = Game().playerEntity();
    if (_resets->IsEmpty() && claw && claw->isMovingPhase()) claw->IsMovingPhase(false).IsFallingPhase(true);
}

void ClawMovementSystem::React(const Entities& touches) {
    const EntityPtr stick = Input().stickUsedEntity();
    const EntityPtr claw = Game().playerEntity();
    if (!stick || !claw || !(claw->isMovingPhase() || claw->isInteractingPhase())) return;

    const Entity& touch = *touches.front();
    const Vec2 finger = touch.hasTouchStationary() ? touch.touchStationary().value : touch.touchMoved().value;
    // A finger exactly level with the stick's centre counts as left and gives -1.
    const bool right = engine::Camera::ScreenToViewport(finger).x > stick->viewportPosition().value.x;
    claw->ReplaceDirection({right ? 1 : -1, claw->direction().value.y});
}
