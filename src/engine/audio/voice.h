#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/decoder.h"

namespace engine::audio {

// The device's buffers of whole short clips, each made on first use.
class DecodedClips {
public:
    DecodedClips() = default;
    ~DecodedClips();
    DecodedClips(const DecodedClips&) = delete;
    DecodedClips& operator=(const DecodedClips&) = delete;

    unsigned BufferOf(const AudioClip& clip);

private:
    std::map<const AudioClip*, unsigned> buffers_;
};

// One playback of a source on the sound device. Long clips are decoded a little at a time, as they play.
class Voice {
public:
    Voice(AudioSource& source, DecodedClips& decoded);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Follows the source's volume and filter. False once there is nothing more to hear.
    bool Update();

private:
    void Follow(const AudioSource& source);
    void Stream();

    Ref<AudioSource> source_;
    std::uint64_t playback_;
    bool loop_;
    bool fadedOut_ = false;
    unsigned id_ = 0;
    unsigned filter_ = 0;
    std::optional<float> cutoff_;

    std::optional<Decoder> stream_;
    std::array<unsigned, 8> pieces_{};  // Two seconds ahead: enough to outlast the loading of a scene.
    std::vector<unsigned> freePieces_;
};

}  // namespace engine::audio
