#pragma once

#include <string>

#include "gameplay/hats/hat_decoration.h"

// A part that sparkles once at each tap or, as a toggle, plays its own music in place of the game's.
class HatClickedParticleEmiter : public HatDecoration {
public:
    void Emit();

    void OnStart() override;
    void OnPointerDown(const Pointer&) override { HandleTap(false); }
    void OnDestroy() override;

    Ref<ParticleSystem> _particles;  // Optional.
    Ref<Animator> _animator;         // Optional.
    std::string _animName;
    std::string _sfxName;
    bool _loop = false;
    bool startOn = false;
    bool isToggle = false;
    bool isOn = false;

private:
    Routine SwitchOnAfterAFrame();
    void HandleTap(bool ignorePopUps);
    void Fire();
    void SwitchOn();
    void SwitchOff();
    void GiveMusicBack();

    SfxChannel channel;
};
