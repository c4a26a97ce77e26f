/*
 * Drives the claw's body through her phases. The phase callbacks set its type, layer and velocity,
 * and the physics step then applies the steering or falling force. A fall ends by contact or by
 * time, both through EndFall, which hands over to the grabbing phase. While no fall is being
 * timed, `timeStartFalling` is DateTime::Max().
 */
#include "gameplay/claw/claw_movement_behaviour.h"

#include "engine/scene/scenes.h"
#include "gameplay/physics_layers.h"
#include "gameplay/views/feedback.h"
#include "platform/clock.h"
#include "services/audio/audio_manager.h"

using engine::DateTime;
using engine::RigidBody;

namespace {

constexpr Vec2 kPlaceInWorldSelector{0, 1.5f};

}  // namespace

void ClawMovementBehaviour::Init() {
    _rigidBody = GetNode().Get<RigidBody>();
    LinkedEntity().AddGrabButtonPressedListener(*this).AddMovingPhaseListener(*this);
    LinkedEntity().AddFallingPhaseListener(*this).AddInteractingPhaseListener(*this);
}

void ClawMovementBehaviour::Unlinked() {
    _rigidBody->SetVelocity({0, 0});
    SetEnabled(false);
}

void ClawMovementBehaviour::GrabButtonPressed() {
    feedback::Smile("Success");
}

void ClawMovementBehaviour::MovingPhase() {
    // EndFall leaves the body kinematic, and forces do not move a kinematic body, so steering
    // depends on this.
    _rigidBody->SetType(RigidBody::Type::Dynamic);
    _rigidBody->SetVelocity({0, 0});
    _rigidBody->SetLayer(physics_layers::kMovingClaw);
}

void ClawMovementBehaviour::FallingPhase() {
    _rigidBody->SetVelocity({0, 0});
    _rigidBody->SetLayer(physics_layers::kGrabbingClaw);
    LinkedEntity().direction().value.y = -1;
    timeStartFalling = platform::Clock().Now();
}

void ClawMovementBehaviour::OnPhysicsStep() {
    if (!IsLinked()) return engine::log::Warning("SOMETHING IS WRONG!!");
    Entity& claw = LinkedEntity();
    // Reading the direction also clears it, so one input pushes for a single step, and input given
    // during a fall is not kept for later.
    const Vec2 direction = std::exchange(claw.direction().value, {0, 0});
    if (claw.isMovingPhase() || claw.isInteractingPhase()) _rigidBody->AddForce(speed * direction);
    if (!claw.isFallingPhase()) return;

    _rigidBody->AddForce({0, -fallSpeed});
    const bool timed = timeStartFalling != DateTime::Max();
    // With 1.7 seconds, the fall ends in the first physics step at or after that time.
    if (timed && (platform::Clock().Now() - timeStartFalling).TotalSeconds() >= secondsFalling) EndFall();
}

void ClawMovementBehaviour::OnLateFrame() {
    if (engine::scenes::Of(GetNode())->Name() == "WorldSelectorScene") GetNode().SetPosition(kPlaceInWorldSelector);
}

void ClawMovementBehaviour::OnCollisionBegin(const engine::Collision&) {
    // Contacts made while she is steered or returning do not count.
    if (!IsLinked() || !LinkedEntity().isFallingPhase()) return;
    EndFall();
    PlaySound("Claw");
}

void ClawMovementBehaviour::EndFall() {
    _rigidBody->SetType(RigidBody::Type::Kinematic);
    _rigidBody->SetVelocity({0, 0});
    // Clearing the falling flag keeps further contacts from ending the same fall again.
    LinkedEntity().IsFallingPhase(false).IsGrabbingPhase(true);
    timeStartFalling = DateTime::Max();
}
