#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sf_private_tag;

namespace engine::audio {

// Reads a sound file piece by piece. One that cannot be opened is empty.
class Decoder {
public:
    explicit Decoder(const std::string& file);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::int64_t Frames() const { return frames_; }
    double Seconds() const { return static_cast<double>(frames_) / sampleRate_; }

    // Up to that many frames, channels interleaved, full scale being 1. Empty at the end.
    std::vector<float> Read(std::int64_t frames);
    void Rewind();

private:
    sf_private_tag* file_ = nullptr;
    int channels_ = 1;
    int sampleRate_ = 1;
    std::int64_t frames_ = 0;
};

}  // namespace engine::audio
