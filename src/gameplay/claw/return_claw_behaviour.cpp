#include "gameplay/claw/return_claw_behaviour.h"

using engine::RigidBody;

namespace {

constexpr float kReturnSeconds = 2;

}  // namespace

void ReturnClawBehaviour::Init() {
    _rigidBody = GetNode().Get<RigidBody>();
    LinkedEntity().AddReturningPhaseListener(*this);
}

void ReturnClawBehaviour::ReturningPhase() {
    _rigidBody->SetType(RigidBody::Type::Kinematic);
    _rigidBody->SetVelocity({0, 0});
    _return = tween::MoveY(GetNode(), LinkedEntity().idlePosition().value.y, kReturnSeconds).SetEase(Ease::InBack);
    // The body becomes dynamic again with the next phase, when it no longer collides with what it carries.
    _return.OnComplete(*this, [this] { LinkedEntity().IsReturningPhase(false).IsRewardPhase(true); });
}
