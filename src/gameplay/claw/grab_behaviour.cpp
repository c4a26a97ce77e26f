/*
 * Catches an item when the grabbing phase begins: it looks around the grabbing point, pulls the
 * item there with a tween and marks it as grabbed on arrival. After that, each late frame keeps
 * the item at the point.
 */
#include "gameplay/claw/grab_behaviour.h"

#include "engine/physics/physics.h"

using engine::RigidBody;

namespace {

// Shorter than `kGrabSeconds`, so the pull normally ends before the claw starts to return.
constexpr float kPullSeconds = 0.3f;
constexpr double kGrabSeconds = 0.8;

}  // namespace

void GrabBehaviour::Init() {
    LinkedEntity().AddGrabbingPhaseListener(*this).AddGrabbingPosition(grabbingPoint);
}

void GrabBehaviour::Unlinked() {
    StopAllRoutines();
    // Only an unfinished pull is undone; the body of an item already grabbed is left as it is.
    if (_pull.IsActive()) AbandonPull();
    _target = nullptr;
}

void GrabBehaviour::GrabbingPhase() {
    if (const EntityPtr item = FindTarget(); item && !item->isGrabbed()) PullIn(item);
    // Runs whether or not an item was found, so an empty claw returns too.
    After(kGrabSeconds, [this] { LinkedEntity().IsGrabbingPhase(false).IsReturningPhase(true); });
}

void GrabBehaviour::OnLateFrame() {
    if (!_target) return;
    // A machine reset took the item out of play.
    if (_pull.IsActive() && !_target->isItem()) return AbandonPull();
    // The return moves the claw after the systems have placed the item, which would otherwise trail a frame behind.
    if (_target->isGrabbed()) _target->view().value->SetPosition(grabbingPoint->WorldPosition());
}

EntityPtr GrabBehaviour::FindTarget() const {
    // Takes the first item in the order of the overlap result, which need not be the nearest.
    for (const auto collider : engine::physics::OverlapCircle(grabbingPoint->WorldPosition(), grabRange)) {
        const EntityPtr entity = EntityLinkExtension::GetEntity(collider->GetNode());
        if (entity && entity->isItem()) return entity;
    }
    return nullptr;
}

void GrabBehaviour::PullIn(const EntityPtr& item) {
    if (item->isEgg()) OnGrabEgg.Raise();
    if (item->isGem()) OnGrabGem.Raise();
    if (item->isCoin()) OnGrabCoin.Raise();
    if (item->isPinata()) OnGrabPinata.Raise();

    RigidBody& body = *item->rigidBody2D().value;
    // Kinematic and at rest, so that physics does not work against the tween.
    body.SetType(RigidBody::Type::Kinematic);
    body.SetVelocity({0, 0});
    body.SetAngularVelocity(0);
    _target = item;
    _pull = tween::MoveInWorld(body.GetNode(), grabbingPoint->WorldPosition(), kPullSeconds)
                .SetEase(Ease::OutBack)
                .OnComplete(*this, [this] { FinishPull(); });
}

void GrabBehaviour::FinishPull() {
    if (!_target->isItem()) return AbandonPull();
    _target->IsGrabbed(true);
}

void GrabBehaviour::AbandonPull() {
    _pull.Kill();
    // `_target` is cleared only after the tween is killed, because FinishPull dereferences it.
    const EntityPtr item = std::exchange(_target, nullptr);
    if (item && item->hasRigidBody2D()) item->rigidBody2D().value->SetType(RigidBody::Type::Dynamic);
}
