#pragma once

#include "gameplay/views/base_behaviour.h"

// Winds the claw back up to her idle height, and then starts the reward.
class ReturnClawBehaviour : public BaseBehaviour, public IReturningPhaseListener {
public:
    void ReturningPhase() override;

protected:
    void Init() override;
    void Unlinked() override { _return.Kill(); }

private:
    Ref<engine::RigidBody> _rigidBody;
    Tween _return;
};
