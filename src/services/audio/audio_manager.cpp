/*
 * Plays effects and music on the channels that a scene lends through Init, until Reset drops them.
 * Effects start at once or not at all, while music and the on/off switches run as routines that
 * wait for `initialized`. A clip asked for while music is off is remembered, and ToggleMusic plays
 * it when music comes back on.
 */
#include "services/audio/audio_manager.h"

#include <algorithm>
#include <utility>

#include "engine/prelude.h"
#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "services/audio/mixer_parameters.h"

using engine::AudioClip, engine::AudioMixer, engine::AudioSource;

namespace {

constexpr float kFadeOutSeconds = 0.3f;
constexpr float kFadeInSeconds = 3;
constexpr float kLowestCutoff = 10;
constexpr float kHighestCutoff = 22000;

// Channels are reused in turn, so an index alone does not identify a sound. If a handle holds
// playback 7 and the source is now on playback 8, another sound has taken the channel and is left
// playing.
void StopIfStillOwned(const AudioManager::Channels& channels, SfxChannel channel) {
    if (std::cmp_greater_equal(channel.index, channels.size())) return;
    const Ref<AudioSource> source = channels[channel.index];
    if (source && source->Playback() == channel.playback) source->Stop();
}

void SetAudible(Ref<AudioMixer> mixer, const auto& parameters, bool audible) {
    if (!mixer) return;
    for (const std::string_view parameter : parameters)
        mixer->SetDecibels(parameter, audible ? 0 : AudioMixer::kSilent);
}

}  // namespace

void AudioManager::Init(Ref<AudioMixer> mixer, Channels sfxSources, Channels musicSources, Channels uniqueSources) {
    masterMixer = mixer;
    sfxChannels = std::move(sfxSources);
    musicChannels = std::move(musicSources);
    uniqueSFXchannels = std::move(uniqueSources);
    if (!initialized) {
        for (const AudioClip* clip : AudioClip::FindAll("Audio/SFX")) sfx[clip->Name()] = clip;
    }
    ToggleMusic(isMusicOn);
    ToggleSfx(isSfxOn);
    // Uses `isMusicOn` as it is now: with music off, the machine's clip is only remembered.
    StartTheParty();
    // Set last, once channels and clips are in place, as it releases the routines that wait for
    // it.
    initialized = true;
}

void AudioManager::Reset() {
    StopAllRoutines();
    isMusicWaitingToPlay = false;  // The routine that waited is gone.
    fadeOutCoroutine = {};
    sfxChannels.clear();
    musicChannels.clear();
    // With no clips known, PlayOn returns an empty handle until the next Init collects them again.
    sfx.clear();
    initialized = false;
}

SfxChannel AudioManager::PlaySfx(std::string_view name, float pitch, bool loop) {
    return PlayOn(sfxChannels, SFXSource, name, pitch, loop);
}

SfxChannel AudioManager::PlayUniqueSfx(std::string_view name, float pitch, bool loop) {
    return PlayOn(uniqueSFXchannels, UniqueSFXsource, name, pitch, loop);
}

void AudioManager::StopSfx(SfxChannel channel) {
    StopIfStillOwned(sfxChannels, channel);
}

void AudioManager::StopUniqueSfx(SfxChannel channel) {
    StopIfStillOwned(uniqueSFXchannels, channel);
}

SfxChannel AudioManager::PlayOn(const Channels& channels, Ref<AudioSource>& lastUsed, std::string_view name,
                                float pitch, bool loop) {
    const auto found = sfx.find(name);
    if (!isSfxOn || found == sfx.end() || channels.empty()) return {};

    // Takes the channels in turn, cutting off whatever still plays on the chosen one: with 7
    // sounds played and 3 channels, the next goes to index 1. Plain and unique effects advance the
    // same counter.
    const int index = static_cast<int>(sfxsPlayed % channels.size());
    lastUsed = channels[index];
    if (!lastUsed) return {.index = index};

    lastUsed->clip = found->second;
    lastUsed->loop = loop;
    lastUsed->pitch = pitch;
    lastUsed->Play();
    ++sfxsPlayed;
    return {.index = index, .playback = lastUsed->Playback()};
}

void AudioManager::StartTheParty() {
    // Music already requested and waiting for Init goes before the machine's own.
    if (isMusicWaitingToPlay) return;
    const std::string& machineId = PlayerManager::Instance()->GetCurrentMachineToDisplay();
    for (const auto& machine : DAO::Data().Areas.Machine) {
        if (machine.id == machineId) return PlayMusic(machine.backgroundMusic);
    }
    engine::log::Warning("No music: there is no machine \"{}\".", machineId);
}

// The clip is taken by value because ToggleMusicAfterInit passes `lastClipTriedToPlay` itself,
// which is cleared below before the clip is used.
void AudioManager::PlayMusic(std::string clip, float level) {
    if (!isMusicOn) {
        lastClipTriedToPlay = std::move(clip);
        lastLevelTriedToPlay = level;
        return;
    }
    lastClipTriedToPlay.clear();
    lastLevelTriedToPlay = 0;
    StartRoutine(PlayMusicAfterInit(std::move(clip), level));
}

Routine AudioManager::PlayMusicAfterInit(std::string clip, float level) {
    isMusicWaitingToPlay = true;
    co_await Until([this] { return initialized; });
    isMusicWaitingToPlay = false;
    if (musicChannels.empty()) co_return;

    // Moving to the next channel leaves the old music on its own source, where CrossFade can fade
    // it out.
    MusicSource = musicChannels[musicPlayed++ % musicChannels.size()];
    if (const AudioClip* found = AudioClip::Find("Audio/Music/" + clip)) MusicSource->clip = found;
    MusicSource->loop = true;
    MusicSource->Play();
    // Two fades at once would both change the same volumes, so the earlier one ends first.
    fadeOutCoroutine.Stop();
    fadeOutCoroutine = StartRoutine(CrossFade());
    EaseMusicPlayback(MusicSource, level);
}

// Works in sequence: the other channels fade out and stop, and only then does the new source rise
// to full volume, from whatever volume it has.
Routine AudioManager::CrossFade() {
    Channels fading = musicChannels;
    std::erase(fading, MusicSource);

    // The first of the other channels sets the pace for all of them.
    const float startVolume = fading.empty() ? 0 : fading.front()->Volume();
    while (startVolume > 0 && fading.front()->Volume() > 0) {
        // From a start volume of 0.8, a frame of 0.03 seconds takes off 0.08, so silence comes
        // after about ten frames, or 0.3 seconds.
        const float step = startVolume * Time().delta / kFadeOutSeconds;
        for (const auto& channel : fading) channel->SetVolume(channel->Volume() - step);
        co_await NextFrame();
    }
    for (const auto& channel : fading) channel->Stop();

    while (MusicSource->Volume() < 1) {
        MusicSource->SetVolume(MusicSource->Volume() + Time().delta / kFadeInSeconds);
        co_await NextFrame();
    }
}

void AudioManager::EaseMusicPlayback(Ref<AudioSource> currentMusicSource, float level) {
    const Ref<AudioSource> source = currentMusicSource ? currentMusicSource : MusicSource;
    if (!source || !source->lowPassCutoff) return;
    // A lower level muffles the music: 0.5 gives a cutoff of 11000, 0 is held at 10, and 1 or more
    // gives 22000.
    source->lowPassCutoff = std::clamp(level * kHighestCutoff, kLowestCutoff, kHighestCutoff);
}

void AudioManager::ToggleMusic(bool vol) {
    StartRoutine(ToggleMusicAfterInit(vol));
}

void AudioManager::ToggleSfx(bool vol) {
    StartRoutine(ToggleSfxAfterInit(vol));
}

Routine AudioManager::ToggleMusicAfterInit(bool vol) {
    co_await Until([this] { return initialized; });
    // Only the mixer's volume changes; a source that is playing runs on unheard and is heard again
    // when music is switched on.
    SetAudible(masterMixer, kMusicVolumes, vol);
    // Must come before PlayMusic below, which would otherwise just remember the clip again.
    isMusicOn = vol;
    co_await NextFrame();
    if (vol && !lastClipTriedToPlay.empty()) PlayMusic(lastClipTriedToPlay, lastLevelTriedToPlay);
}

Routine AudioManager::ToggleSfxAfterInit(bool vol) {
    co_await Until([this] { return initialized; });
    SetAudible(masterMixer, kSfxVolumes, vol);
    isSfxOn = vol;
}

// Stops the last used music and plain effect sources and leaves the mixer's volumes alone. With
// both flags off, new effects are dropped and new music is only remembered.
void AudioManager::MuteAll() {
    if (MusicSource) MusicSource->Stop();
    if (SFXSource) SFXSource->Stop();
    isMusicOn = isSfxOn = false;
}

void AudioManager::UnmuteAll() {
    if (MusicSource) MusicSource->Play();
    if (SFXSource) SFXSource->Play();
    isMusicOn = isSfxOn = true;
}

// Does nothing while there is no manager. The handle is dropped, so the caller cannot stop the
// sound through it.
void PlaySound(std::string_view name, float pitch) {
    if (const auto audio = AudioManager::Instance()) audio->PlaySfx(name, pitch);
}
