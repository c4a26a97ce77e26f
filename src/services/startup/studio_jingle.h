#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "foundation/player/player_switches.h"

// Plays the studio's tune once, unless the player has switched the music off. The game's own channels do not exist yet.
class StudioJingle : public Component {
public:
    void OnStart() override {
        if (player_switches::IsOn(player_switches::kMusic)) source->Play();
    }

    Ref<engine::AudioSource> source;
};
