#pragma once

#include "engine/prelude.h"

struct Machine;
class TimerBehaviour;

// Stands in for the video refill button, counting down, until the machine's cooldown is over.
class PayWithAdCooldownController : public Component {
public:
    void Init(const Machine& machine);
    void TimerEnd();

    Ref<Node> payWithAd;
    Ref<TimerBehaviour> timerBehaviour;
};
