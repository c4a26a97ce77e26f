/*
 * Plays one playback through an OpenAL source. Short clips share a buffer that holds them whole,
 * while long ones pass through a queue of small pieces that Update refills. A voice ends when its
 * source is gone, stopped or playing anew, or when the device has run out of sound.
 */
#include "engine/audio/voice.h"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace engine::audio {
namespace {

constexpr double kLongestDecodedWhole = 3;  // Seconds.
constexpr int kPiecesPerSecond = 4;
// Two quarter-second pieces are half a second of sound, so at pitch 1 the queue keeps up as long
// as frames are shorter than that.
constexpr int kMostPiecesPerFrame = 2;

// False at the end of the file.
bool Fill(ALuint buffer, Decoder& decoder, std::int64_t frames) {
    const std::vector<float> samples = decoder.Read(frames);
    if (samples.empty()) return false;
    alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), decoder.SampleRate());
    return true;
}

// The device's filter is set by its gain at one fixed frequency: this is what a two-pole low-pass leaves there.
float HighFrequencyGain(float cutoff) {
    constexpr float kReferenceFrequency = 5000;
    // A cutoff of 5000 Hz gives about 0.71, and 2500 Hz gives 1 / sqrt(17), about 0.24.
    return 1 / std::sqrt(1 + std::pow(kReferenceFrequency / cutoff, 4.0f));
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

DecodedClips::~DecodedClips() {
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

unsigned DecodedClips::BufferOf(const AudioClip& clip) {
    // A new entry starts at 0, which OpenAL never uses as a buffer's name, so 0 means not made
    // yet. An unreadable clip keeps its empty buffer and is not decoded again.
    ALuint& buffer = buffers_[&clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        Decoder decoder(clip.File());
        Fill(buffer, decoder, decoder.Frames());
    }
    return buffer;
}

Voice::Voice(AudioSource& source, DecodedClips& decoded)
    : source_(source), playback_(source.Playback()), loop_(source.loop) {
    alGenSources(1, &id_);
    alGenFilters(1, &filter_);
    alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(id_, AL_PITCH, source.pitch);
    // Gain and filter must be set before the sound starts, or its first moment would be heard
    // without them.
    Follow(source);

    if (source.clip->Length() > kLongestDecodedWhole) {
        stream_.emplace(source.clip->File());
        alGenBuffers(static_cast<ALsizei>(pieces_.size()), pieces_.data());
        freePieces_.assign(pieces_.begin(), pieces_.end());
    } else {
        alSourcei(id_, AL_BUFFER, static_cast<ALint>(decoded.BufferOf(*source.clip)));
        alSourcei(id_, AL_LOOPING, loop_);
        alSourcePlay(id_);
    }
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still attached to
    // one.
    alDeleteSources(1, &id_);
    alDeleteFilters(1, &filter_);
    if (stream_) alDeleteBuffers(static_cast<ALsizei>(pieces_.size()), pieces_.data());
}

bool Voice::Update() {
    // The voice lives for one more update after its gain is set to 0, which leaves the device time
    // to fade.
    if (fadedOut_) return false;
    if (!source_ || source_->Playback() != playback_) {
        // The device glides to a new gain, whereas a sudden stop would click.
        alSourcef(id_, AL_GAIN, 0);
        fadedOut_ = true;
        return true;
    }
    Follow(*source_);
    if (stream_) Stream();
    return Query(id_, AL_SOURCE_STATE) == AL_PLAYING;
}

void Voice::Follow(const AudioSource& source) {
    alSourcef(id_, AL_GAIN, source.Gain());
    if (cutoff_ == source.lowPassCutoff) return;
    cutoff_ = source.lowPassCutoff;
    alFilterf(filter_, AL_LOWPASS_GAINHF, cutoff_ ? HighFrequencyGain(*cutoff_) : 1);
    // OpenAL copies a filter's settings when it is attached, so each change needs attaching again.
    alSourcei(id_, AL_DIRECT_FILTER, static_cast<ALint>(filter_));
}

void Voice::Stream() {
    for (ALint heard = Query(id_, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        alSourceUnqueueBuffers(id_, 1, &freePieces_.emplace_back());
    }

    const int frames = stream_->SampleRate() / kPiecesPerSecond;
    for (int i = 0; i < kMostPiecesPerFrame && !freePieces_.empty(); ++i) {
        // The piece stays in the free list until it is queued, so leaving the loop early loses
        // none.
        const ALuint piece = freePieces_.back();
        if (!Fill(piece, *stream_, frames)) {
            if (!loop_) break;
            stream_->Rewind();
            // A second failure right after rewinding means that the file yields nothing at all, so
            // looping would never fill the piece.
            if (!Fill(piece, *stream_, frames)) break;
        }
        alSourceQueueBuffers(id_, 1, &piece);
        freePieces_.pop_back();
    }

    // Starts the stream, and starts it again when a long frame has let it run dry.
    const bool hasMore = freePieces_.size() < pieces_.size();
    if (hasMore && Query(id_, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(id_);
}

}  // namespace engine::audio
