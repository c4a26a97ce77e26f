#pragma once

#include "engine/prelude.h"

class TimerBehaviour;

// Shows a mark once a toy has free coins to give. It counts with the TimerBehaviour on its node.
class ToyCoinsPrizeNotificationController : public Component {
public:
    void Init();  // Waits for the next toy's coins.
    void HideIndicator() { ToysWithPrizes->SetActive(false); }
    void TimerFinished() { ToysWithPrizes->SetActive(true); }

    void OnStart() override;

    Ref<Node> ToysWithPrizes;

private:
    Ref<TimerBehaviour> tb;
};
