#pragma once

#include "engine/prelude.h"

// The states of an egg image's animator.
namespace egg_animation {
inline constexpr char kIdle[] = "eggIdle";
inline constexpr char kReady[] = "EggReadyToOpenAnimation";
inline constexpr char kGrow[] = "eggSizeIncrement";
inline constexpr char kBigIdle[] = "eggBigSizeIdle";
inline constexpr char kBigReady[] = "eggBigReadyToOpen";
inline constexpr char kCrown[] = "CrownActivate";  // Of the crown's own animator.
}  // namespace egg_animation

// Dresses an egg image in the boosts that were applied to it.
class EggBoostersBehaviour : public Component {
public:
    void ActivateCrown() {
        _crownAnimator->GetNode().SetActive(true);
        _crownAnimator->Play(egg_animation::kCrown);
    }
    void AccelerateEgg() { _speedupAnimator->GetNode().SetActive(true); }

    Ref<Animator> _crownAnimator;
    Ref<Animator> _speedupAnimator;
    Ref<Animator> _animator;
};
