#pragma once

#include <array>
#include <string>
#include <vector>

#include "gameplay/claw/grab_behaviour.h"

// Plays a hat's animations whenever the claw takes an item.
class HatPlayAnimOnGrabBehaviour : public Component {
public:
    void PlayAnimations();

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Animator>> _animator;
    std::vector<std::string> _animName;  // One for each animator.
    std::string _sfxName;
    Ref<GrabBehaviour> _grabBehaviour;

private:
    std::array<Event<>*, 4> GrabEvents() const;
};
