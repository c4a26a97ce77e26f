/*
 * Starts an animation at a random time and speed, or plays a random clip, with draws from the
 * cosmetic generator.
 */
#include "ui/effects/animator_randomizers.h"

using engine::random::Cosmetic;

void StartAtARandomPoint::OnEnable() {
    if (!animator) return;
    animator->Play("signs", Cosmetic().Range(0.0f, animationLength));
    animator->speed = Cosmetic().Range(randomSpeed.x, randomSpeed.y);
}

void ClipRandomizer::ChangeClip() {
    if (_animator && !_clips.empty()) _animator->Play(_clips[Cosmetic().Range(0, static_cast<int>(_clips.size()))]);
}
