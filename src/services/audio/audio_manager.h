#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "foundation/singleton.h"

// What starting an effect answers. It stops that one playing and no later user of the channel; the default stops
// nothing.
struct SfxChannel {
    int index = 0;
    std::uint64_t playback = 0;
};

// Plays effects and music by name (docs/sound.md lists them) on the channels of the scene's AudioController.
class AudioManager : public Singleton<AudioManager> {
public:
    using Channels = std::vector<engine::Ref<engine::AudioSource>>;

    void Init(engine::Ref<engine::AudioMixer> mixer, Channels sfxSources, Channels musicSources,
              Channels uniqueSources);
    void Reset();

    // Channels are used in turn. With effects off, or an unknown name, nothing plays.
    SfxChannel PlaySfx(std::string_view name, float pitch = 1, bool loop = false);
    // For long or looping effects that the caller stops.
    SfxChannel PlayUniqueSfx(std::string_view name, float pitch = 1, bool loop = false);
    void StopSfx(SfxChannel channel);
    void StopUniqueSfx(SfxChannel channel);

    // A level below 1 muffles the music.
    void PlayMusic(std::string clip, float level = 1);
    // An empty source means the music now playing.
    void EaseMusicPlayback(engine::Ref<engine::AudioSource> currentMusicSource, float level);
    // The music of the machine on display, unless other music is already waiting.
    void StartTheParty();

    // These leave the player's settings as they are.
    void ToggleMusic(bool vol);
    void ToggleSfx(bool vol);
    void MuteAll();
    void UnmuteAll();

    engine::Ref<engine::AudioMixer> masterMixer;
    // The channel of each kind that was used last.
    engine::Ref<engine::AudioSource> SFXSource;
    engine::Ref<engine::AudioSource> MusicSource;
    engine::Ref<engine::AudioSource> UniqueSFXsource;
    bool initialized = false;
    bool isMusicOn = false;
    bool isSfxOn = false;

private:
    SfxChannel PlayOn(const Channels& channels, engine::Ref<engine::AudioSource>& lastUsed, std::string_view name,
                      float pitch, bool loop);
    engine::Routine PlayMusicAfterInit(std::string clip, float level);
    engine::Routine CrossFade();
    engine::Routine ToggleMusicAfterInit(bool vol);
    engine::Routine ToggleSfxAfterInit(bool vol);

    Channels sfxChannels;
    Channels musicChannels;
    Channels uniqueSFXchannels;
    std::map<std::string, const engine::AudioClip*, std::less<>> sfx;
    std::size_t sfxsPlayed = 0;
    std::size_t musicPlayed = 0;
    bool isMusicWaitingToPlay = false;
    // Asked for while the music was off.
    std::string lastClipTriedToPlay;
    float lastLevelTriedToPlay = 0;
    engine::RoutineHandle fadeOutCoroutine;
};

// Plays an effect when there is an audio manager.
void PlaySound(std::string_view name, float pitch = 1);
