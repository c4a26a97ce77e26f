#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "platform/preferences.h"

// Plays the studio's tune once, unless the player has switched the music off. The game's own channels do not exist yet.
class StudioJingle : public Component {
public:
    void OnStart() override {
        if (platform::Prefs().GetString("musicOn", "True") == "True") source->Play();
    }

    Ref<engine::AudioSource> source;
};
