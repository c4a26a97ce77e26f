#include "gameplay/content/loose_item_behaviour.h"

namespace {

constexpr float kMostDrift = 0.6f;
constexpr float kMostSpin = 240;

}  // namespace

void LooseItemBehaviour::OnStart() {
    if (GetNode().Position().y >= dropHeight) Tumble();
}

void LooseItemBehaviour::OnPhysicsStep() {
    if (bounds.Contains(GetNode().Position()) || !IsLinked() || !LinkedEntity().isItem()) return;
    GetNode().SetPosition({bounds.Centre().x, dropHeight});
    Tumble();
}

// Items on one spawn point would otherwise fall as one, or stack in a tower.
void LooseItemBehaviour::Tumble() {
    engine::RigidBody& body = *GetNode().Get<engine::RigidBody>();
    body.SetVelocity({engine::random::Range(-kMostDrift, kMostDrift), 0});
    body.SetAngularVelocity(engine::random::Range(-kMostSpin, kMostSpin));
}
