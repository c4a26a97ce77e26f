#pragma once

#include "gameplay/views/base_behaviour.h"

// Closes the claw on the nearest item under her grab point, pulls it in, and sends her back up.
class GrabBehaviour : public BaseBehaviour, public IGrabbingPhaseListener {
public:
    void GrabbingPhase() override;
    void OnLateFrame() override;

    Ref<Node> grabbingPoint;
    float grabRange = 0.5f;
    Event<> OnGrabEgg, OnGrabGem, OnGrabCoin, OnGrabPinata;

protected:
    void Init() override;
    void Unlinked() override;

private:
    EntityPtr FindTarget() const;
    void PullIn(const EntityPtr& item);
    void FinishPull();
    void AbandonPull();

    EntityPtr _target;  // Of this turn.
    Tween _pull;
};
