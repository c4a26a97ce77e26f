/*
 * Wraps one libsndfile handle. If opening fails, the defaults stay: no frames at a rate of 1, so
 * the length is 0 without a division by zero.
 */
#include "engine/audio/decoder.h"

#include <sndfile.h>

namespace engine::audio {

Decoder::Decoder(const std::string& file) {
    SF_INFO info{};
    file_ = sf_open(file.c_str(), SFM_READ, &info);
    if (!file_) return;
    channels_ = info.channels;
    sampleRate_ = info.samplerate;
    frames_ = info.frames;
}

Decoder::~Decoder() {
    if (file_) sf_close(file_);
}

std::vector<float> Decoder::Read(std::int64_t frames) {
    if (!file_) return {};
    std::vector<float> samples(frames * channels_);
    // Near the end fewer frames arrive than were asked for.
    samples.resize(sf_readf_float(file_, samples.data(), frames) * channels_);
    return samples;
}

void Decoder::Rewind() {
    if (file_) sf_seek(file_, 0, SEEK_SET);
}

}  // namespace engine::audio
