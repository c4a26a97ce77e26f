#pragma once

#include "engine/prelude.h"
#include "services/audio/audio_manager.h"

// Lends a scene's channels to the AudioManager: the sources of its children named "SFX...", "Music..." and "Unique...".
class AudioController : public Component {
public:
    void OnStart() override;
    void OnDestroy() override;

    Ref<engine::AudioMixer> masterMixer;

private:
    void LendChannels();
    AudioManager::Channels ChannelsNamed(std::string_view prefix) const;

    Ref<AudioManager> borrower;
};
