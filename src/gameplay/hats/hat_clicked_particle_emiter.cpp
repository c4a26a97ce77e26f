/*
 * Answers a tap with particles, an animation and a sound, either once per tap or as a toggle that
 * holds the game's music off while on. Taps and the delayed start both pass through HandleTap.
 * Fire keeps the sound's channel, which GiveMusicBack needs to stop it.
 */
#include "gameplay/hats/hat_clicked_particle_emiter.h"

#include "foundation/player/player_switches.h"
#include "ui/util/animator_helper.h"

void HatClickedParticleEmiter::Emit() {
    if (_particles) _particles->Play();
}

void HatClickedParticleEmiter::OnStart() {
    if (startOn) StartRoutine(SwitchOnAfterAFrame());
}

void HatClickedParticleEmiter::OnDestroy() {
    // Otherwise a part destroyed while on would leave the music off.
    if (isOn) GiveMusicBack();
}

Routine HatClickedParticleEmiter::SwitchOnAfterAFrame() {
    co_await NextFrame();
    // True skips the popup check, so a popup open at the start cannot block it.
    HandleTap(true);
}

void HatClickedParticleEmiter::HandleTap(bool ignorePopUps) {
    if (!ignorePopUps && IsAnyPopupOpen()) return;
    ShakeSkale();
    if (!isToggle) return Fire();
    isOn = !isOn;
    isOn ? SwitchOn() : SwitchOff();
}

void HatClickedParticleEmiter::Fire() {
    Emit();
    if (_animator) _animator->Play(_animName);
    channel = PlayHatSfx(_sfxName, _loop);
}

void HatClickedParticleEmiter::SwitchOn() {
    if (_animator) {
        _animator->Rebind();
        _animator->SetEnabled(true);
    }
    Fire();
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->ToggleMusic(false);
}

void HatClickedParticleEmiter::SwitchOff() {
    if (_animator) AnimatorHelper::RewindAndStop(*_animator);
    if (_particles) _particles->Stop();
    GiveMusicBack();
}

void HatClickedParticleEmiter::GiveMusicBack() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio) return;
    audio->StopUniqueSfx(channel);
    // Follows the player's own switch, so music they turned off stays off.
    audio->ToggleMusic(player_switches::IsOn(player_switches::kMusic));
}
