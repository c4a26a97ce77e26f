/*
 * Builds one "Audio" node that holds the mixer and the controller, with 32 + 16 + 3 = 51 channels
 * as children, each playing through that mixer.
 */
#include "scenes/audio/audio_channels.h"

#include "services/audio/audio_controller.h"
#include "services/audio/mixer_parameters.h"

namespace {

// A counter takes a channel every frame: with this many, it leaves a jingle a second to ring.
constexpr int kSfxChannels = 32;
constexpr int kUniqueChannels = 16;
constexpr int kMusicChannels = 3;
constexpr float kOpenFilter = 22000;

}  // namespace

void BuildAudioChannels(Node& scene) {
    scene.BuildChild("Audio", [](Node& node) {
        auto& mixer = node.Add<engine::AudioMixer>();
        node.Add<AudioController>().masterMixer = mixer;

        const auto addChannel = [&](std::string_view kind, int index, const auto& volumes) -> engine::AudioSource& {
            // Numbers in the names start at 1, so the first effect channel is "SFX1".
            auto& source = node.AddChild(fmt::format("{}{}", kind, index + 1)).template Add<engine::AudioSource>();
            source.mixer = mixer;
            // The volume parameters are dealt out in turn: with two of them, channels 0, 2 and 4
            // would share the first. The list must not be empty, or the remainder divides by zero.
            source.mixerParameter = volumes[index % volumes.size()];
            return source;
        };
        for (int i = 0; i < kSfxChannels; ++i) addChannel("SFX", i, kSfxVolumes);
        for (int i = 0; i < kUniqueChannels; ++i) addChannel("Unique", i, kSfxVolumes);
        for (int i = 0; i < kMusicChannels; ++i) addChannel("Music", i, kMusicVolumes).lowPassCutoff = kOpenFilter;
    });
}
