#pragma once

#include "engine/core/date_time.h"
#include "gameplay/views/base_behaviour.h"

// Pushes the claw's body sideways and down, and ends her fall at the first contact or when its time is up.
class ClawMovementBehaviour : public BaseBehaviour,
                              public IGrabButtonPressed,
                              public IMovingPhaseListener,
                              public IFallingPhaseListener,
                              public IInteractingPhaseListener {
public:
    void GrabButtonPressed() override;
    void MovingPhase() override;
    void FallingPhase() override;
    void InteractingPhase() override { MovingPhase(); }

    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnCollisionBegin(const engine::Collision&) override;

    float speed = 1;
    float fallSpeed = 1;
    double secondsFalling = 1.7;

protected:
    void Init() override;
    void Unlinked() override;

private:
    void EndFall();

    Ref<engine::RigidBody> _rigidBody;
    engine::DateTime timeStartFalling = engine::DateTime::Max();
};
