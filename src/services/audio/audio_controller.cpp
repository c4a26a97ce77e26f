/*
 * Hands a scene's mixer and audio sources to the AudioManager once the game is initialised, and
 * has it let go of them when the scene goes.
 */
#include "services/audio/audio_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_switches.h"

void AudioController::OnStart() {
    InitializationManager::WhenReady(*this, [this] { LendChannels(); });
}

// The borrower stays empty if the scene goes before LendChannels has run.
void AudioController::OnDestroy() {
    // The next scene's controller may have taken over already.
    if (borrower && borrower->masterMixer == masterMixer) borrower->Reset();
}

void AudioController::LendChannels() {
    borrower = AudioManager::Instance();
    // Both switches are set before Init, which applies them to the mixer and, with music off, only
    // remembers the clip.
    borrower->isMusicOn = player_switches::IsOn(player_switches::kMusic);
    borrower->isSfxOn = player_switches::IsOn(player_switches::kEffects);
    borrower->Init(masterMixer, ChannelsNamed("SFX"), ChannelsNamed("Music"), ChannelsNamed("Unique"));
}

AudioManager::Channels AudioController::ChannelsNamed(std::string_view prefix) const {
    AudioManager::Channels channels;
    for (const Ref<Node>& child : GetNode().Children()) {
        if (child->Name().starts_with(prefix)) channels.push_back(child->Get<engine::AudioSource>());
    }
    return channels;
}
