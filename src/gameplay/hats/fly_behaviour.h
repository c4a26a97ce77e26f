#pragma once

#include "gameplay/hats/hat_decoration.h"

// A fly that bursts when tapped, whether or not a popup is open.
class FlyBehaviour : public HatDecoration {
public:
    static constexpr char kIdle[] = "flyidle";
    static constexpr char kBurst[] = "flyexplo";

    void OnStart() override { _animator->Play(kIdle); }
    void OnPointerDown(const Pointer&) override {
        _animator->Play(kBurst);
        ShakeSkale();
    }

    Ref<Animator> _animator;
};
