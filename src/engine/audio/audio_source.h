#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace engine {

// Plays one clip at a time, and falls silent when it is disabled.
class AudioSource : public Component {
public:
    AudioSource() = default;
    // A clip that is missing is logged.
    explicit AudioSource(std::string_view clipPath);

    // Read when Play is called.
    const AudioClip* clip = nullptr;
    bool loop = false;
    float pitch = 1;
    bool playOnEnable = false;

    // Heard at once.
    std::optional<float> lowPassCutoff;  // In hertz; empty on a source without a filter.
    Ref<AudioMixer> mixer;
    std::string mixerParameter;
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // Kept within 0 and 1.

    // From the start. Does nothing without a clip, or while the source is not running.
    void Play();
    void Stop() { playback_ = 0; }
    bool IsPlaying() const;

    // Numbers the run's calls of Play, from 1; 0 once stopped.
    std::uint64_t Playback() const { return playback_; }
    // The volume after the mixer.
    float Gain() const { return volume_ * MixerGain(); }
    static const std::vector<Ref<AudioSource>>& AllEnabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    float MixerGain() const;

    float volume_ = 1;
    std::uint64_t playback_ = 0;
    double endsAt_ = 0;
};

}  // namespace engine
