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
    // Her idle height is read anew each frame, because it changes with the window's shape.
    const auto windUp = [this, from = GetNode().Position().y](float share) {
        GetNode().SetY(engine::Lerp(from, LinkedEntity().idlePosition().value.y, share));
    };
    _return = tween::Value(GetNode(), 0.0f, 1.0f, kReturnSeconds, windUp).SetEase(Ease::InBack);
    // The body becomes dynamic again with the next phase, when it no longer collides with what it carries.
    _return.OnComplete(*this, [this] { LinkedEntity().IsReturningPhase(false).IsRewardPhase(true); });
}
