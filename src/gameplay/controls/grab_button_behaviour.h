#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "gameplay/entities/listeners.h"

// The button that drops the claw. It stays down, through the animator on its node, until she can move again.
class GrabButtonBehaviour : public TouchTarget, public IFallingPhaseListener, public IMovingPhaseListener {
public:
    // Drops the claw without moving the tutorial on.
    void StartMinigame();

    void FallingPhase() override;
    void MovingPhase() override;

    bool IsControl() const override { return true; }
    void OnStart() override;
    void OnPointerDown(const Pointer&) override;

    std::vector<std::string> tumblettSounds{"Wooh_01", "Wooh_02", "Wooh_03", "Wooh_04"};
};
