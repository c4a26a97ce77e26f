#pragma once

#include "gameplay/entities/entity.h"
#include "gameplay/hats/hat_decoration.h"

// A figure that pays a small reward when tapped, and then needs a rest.
class GribbleHatBehaviour : public HatDecoration {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const Pointer&) override;

    Ref<ViewController> _viewController;
    float _cooldown = 3;
    Event<> onUsed;

private:
    void Init();

    EntityPtr _entity;
};
