/*
 * Keeps the state of a playback without touching the sound device. Play takes a fresh number from
 * a counter shared by the run and works out when the clip will end, which IsPlaying compares with
 * the clock. Whoever walks the enabled sources can tell a new playback by its higher number.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/play_record.h"
#include "engine/core/frame_time.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

struct Sources {
    std::vector<Ref<AudioSource>> enabled;
    std::uint64_t playbacks = 0;
};

}  // namespace

AudioSource::AudioSource(std::string_view clipPath) : clip(AudioClip::Find(clipPath)) {
    if (!clip) resources::ReportBroken(clipPath, "no such sound");
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!clip || !IsRunning()) return;
    playback_ = ++RunLocal<Sources>().playbacks;
    // A clip of 6 seconds at pitch 2 ends after 3. Changing the pitch later does not move this
    // time.
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : Time().realNow + clip->Length() / pitch;

    // Music may begin at no volume and fade in.
    if (clip->IsMusic() && MixerGain() > 0) audio::Played().music.Add(clip->Name());
    if (!clip->IsMusic() && Gain() > 0) audio::Played().sounds.Add(clip->Name());
}

bool AudioSource::IsPlaying() const {
    return playback_ != 0 && Time().realNow < endsAt_;
}

const std::vector<Ref<AudioSource>>& AudioSource::AllEnabled() {
    return RunLocal<Sources>().enabled;
}

void AudioSource::OnEnable() {
    RunLocal<Sources>().enabled.emplace_back(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(RunLocal<Sources>().enabled, Ref(this));
}

float AudioSource::MixerGain() const {
    const float decibels = mixer ? mixer->Decibels(mixerParameter) : 0;
    // -20 decibels give a gain of 0.1. From kSilent down the gain is exactly 0, which Play relies
    // on to recognise a muted source.
    return decibels <= AudioMixer::kSilent ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace engine
