#pragma once

#include "engine/prelude.h"

class WatchAdBehaviour;

// Offers coins for a video while every hatching slot is taken.
class StaticAdButtonController : public Component {
public:
    void Init();
    void InitCheck();
    void ShowAdButton(bool isSlotFree);
    void ShowAdButton();
    void OnStaticAdButtonTap();
    void ViewingStaticAdButtonAd();
    void AdsAreReady() { adsAreReady = true; }

    void OnStart() override;

    Ref<WatchAdBehaviour> watchAdBehaviour;
    Ref<Node> buttonContainer;
    Ref<Label> coinsAmount;  // Optional.

private:
    Routine CheckAdButtonShow();

    bool adsAreReady = false;
    RoutineHandle check_;
};
