#pragma once

#include "engine/prelude.h"

// The mixer and the channels on which the AudioManager plays while this scene is loaded.
void BuildAudioChannels(Node& scene);
