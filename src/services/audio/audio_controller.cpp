#include "services/audio/audio_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "platform/preferences.h"

namespace {

bool IsSwitchedOn(std::string_view setting) {
    return platform::Prefs().GetString(setting, "True") == "True";
}

}  // namespace

void AudioController::OnStart() {
    InitializationManager::WhenReady(*this, [this] { LendChannels(); });
}

void AudioController::OnDestroy() {
    // The next scene's controller may have taken over already.
    if (borrower && borrower->masterMixer == masterMixer) borrower->Reset();
}

void AudioController::LendChannels() {
    borrower = AudioManager::Instance();
    borrower->isMusicOn = IsSwitchedOn("musicOn");
    borrower->isSfxOn = IsSwitchedOn("sfxOn");
    borrower->Init(masterMixer, ChannelsNamed("SFX"), ChannelsNamed("Music"), ChannelsNamed("Unique"));
}

AudioManager::Channels AudioController::ChannelsNamed(std::string_view prefix) const {
    AudioManager::Channels channels;
    for (const Ref<Node>& child : GetNode().Children()) {
        if (child->Name().starts_with(prefix)) channels.push_back(child->Get<engine::AudioSource>());
    }
    return channels;
}
