/*
 * Small behaviours that tie a view to its linked entity: Init hands over a component, copies a
 * position or subscribes, and later callbacks carry collisions and uses across.
 */
#include "gameplay/views/view_behaviours.h"

#include "gameplay/entities/contexts.h"
#include "gameplay/views/feedback.h"
#include "services/audio/audio_manager.h"

void AddRigidBodyBehaviour::Init() {
    LinkedEntity().AddRigidBody2D(GetNode().Get<engine::RigidBody>());
}

void CanvasElementBehaviour::Init() {
    GetNode().SetWorldPosition(LinkedEntity().position().value);
}

void CollisionEmiterBehaviour::OnCollisionBegin(const engine::Collision& collision) {
    // Without a link there is no entity id to report, so the collision is dropped.
    if (!IsLinked()) return;
    Contexts::sharedInstance().input->CreateEntity().AddCollision(LinkedEntity().entityId().value, collision);
}

void ShakeOnUseBehaviour::Init() {
    LinkedEntity().AddOnUsedListener(*this);
}

void ShakeOnUseBehaviour::OnUsed() {
    PlaySound(_sfxName);
    feedback::Shake(GetNode(), duration, shakeStrength);
}

void ParticleLifetimeBehaviour::Init() {
    ParticleSystem& particles = *GetNode().GetInChildren<ParticleSystem>();
    // A lifetime that the entity already has wins over the particles' duration.
    if (!LinkedEntity().hasLifeTime()) LinkedEntity().AddLifeTime(particles.settings.duration);
    particles.Play();
}
