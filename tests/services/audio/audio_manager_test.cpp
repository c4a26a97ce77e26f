/*
 * Checks how sounds and music share a fixed set of channels, and how the on and off switches and
 * the mute act on them. The fixture builds a mixer with four effect, two unique and three music
 * channels, asks for one piece of music and hands the channels over with Init. Tests then call the
 * manager, step the frames and read either the channels or the record of what was played.
 */
#include "services/audio/audio_manager.h"

#include "engine/audio/play_record.h"
#include "services/audio/mixer_parameters.h"
#include "support/engine_test.h"

namespace {

using engine::AudioSource;
using engine::audio::Played;
using testing::ElementsAre, testing::IsEmpty;

class AudioManagerTest : public EngineTest {
protected:
    // The music is asked for before Init, so the manager has to keep the request until it has
    // channels. Tests can then count on "world_2" being the first music in the record.
    AudioManagerTest() {
        for (const auto& channel : music) channel->lowPassCutoff = 22000;
        audio.isMusicOn = audio.isSfxOn = true;
        audio.PlayMusic("world_2");
        audio.Init(mixer, effects, music, unique);
        Step(1);
    }

    AudioManager::Channels MakeChannels(int count, const char* volume) {
        AudioManager::Channels channels;
        // std::cmp_less compares the unsigned size with the signed count by value, so a count of
        // zero or less gives no channels.
        while (std::cmp_less(channels.size(), count)) {
            auto& source = NewNode().Add<AudioSource>();
            source.mixer = mixer;
            source.mixerParameter = volume;
            channels.emplace_back(source);
        }
        return channels;
    }

    // Members are initialised in this order, after the base's runtime: the mixer has to come
    // before the channels, since MakeChannels points each of them at it.
    AudioManager& audio = *AudioManager::Instance();
    engine::AudioMixer& mixer = NewNode().Add<engine::AudioMixer>();
    AudioManager::Channels effects = MakeChannels(4, kSfxVolumes[0]);
    AudioManager::Channels unique = MakeChannels(2, kSfxVolumes[1]);
    AudioManager::Channels music = MakeChannels(3, kMusicVolumes[0]);
};

// One count serves both kinds, wrapped to the size of the list in use: the fifth sound found has
// count 4, which is effects channel 0 again. An unknown name answers 0 and uses up no place, so
// the "Claw" after it gets 2.
TEST_F(AudioManagerTest, EffectsOfBothKindsTakeTheirChannelsFromOneCount) {
    EXPECT_EQ(audio.PlaySfx("Claw").index, 0);
    EXPECT_EQ(audio.PlayUniqueSfx("HatDuck").index, 1);
    EXPECT_EQ(audio.PlaySfx("NoSuchSound").index, 0);
    EXPECT_EQ(audio.PlaySfx("Claw").index, 2);
    EXPECT_EQ(audio.PlaySfx("Claw").index, 3);
    EXPECT_EQ(audio.PlaySfx("puzzle-win").index, 0);
    audio.ToggleSfx(false);
    audio.PlaySfx("EggFalling");

    EXPECT_THAT(Played().sounds.Take(), ElementsAre("Claw", "HatDuck", "Claw", "Claw", "puzzle-win"));
    EXPECT_EQ(effects[0]->Gain(), 0);
}

// Counts 0 and 2 both land on unique channel 0, as there are only two. The handle of the replaced
// loop therefore has the same index as the new owner's, and stopping by index alone would silence
// the wrong sound.
TEST_F(AudioManagerTest, StoppingASoundNeverCutsAnothersChannel) {
    const SfxChannel replaced = audio.PlayUniqueSfx("HatBeatLoop", 1, true);
    audio.PlaySfx("Claw");
    const SfxChannel owner = audio.PlayUniqueSfx("HatDiscoLoop", 1, true);
    ASSERT_EQ(owner.index, replaced.index);

    audio.StopUniqueSfx(replaced);
    audio.StopUniqueSfx(audio.PlayUniqueSfx("NoSuchSound"));
    EXPECT_TRUE(unique[0]->IsPlaying());
    audio.StopUniqueSfx(owner);
    EXPECT_FALSE(unique[0]->IsPlaying());
}

// The second change comes while the first fade still runs, so three channels are busy at once and
// both older ones have to end. The 0.05 also scales the filter: 22000 * 0.05 = 1100.
TEST_F(AudioManagerTest, OnlyTheNewestMusicSurvivesTheCrossFade) {
    audio.PlayMusic("world_3");
    Step(0.1);
    audio.PlayMusic("world_4", 0.05f);
    Step(1);
    EXPECT_FALSE(music[0]->IsPlaying());
    EXPECT_FALSE(music[1]->IsPlaying());
    EXPECT_TRUE(music[2]->IsPlaying());
    EXPECT_LT(music[2]->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(*music[2]->lowPassCutoff, 1100);

    Step(3);
    audio.EaseMusicPlayback({}, 2);
    // No frame runs after the call above, so these values must already hold when it returns.
    EXPECT_EQ(music[2]->Volume(), 1);
    EXPECT_EQ(music[2]->lowPassCutoff, 22000);
}

// Of the two requests made while off, only the last may play, which is why "world_3" is missing
// from the record.
TEST_F(AudioManagerTest, MusicAskedForWhileOffStartsWhenItIsSwitchedOn) {
    audio.ToggleMusic(false);
    audio.PlayMusic("world_3");
    audio.PlayMusic("world_5");
    Step(1);
    EXPECT_EQ(audio.MusicSource->Gain(), 0);

    audio.ToggleMusic(true);
    Step();

    EXPECT_THAT(Played().music.Take(), ElementsAre("world_2", "world_5"));
}

TEST_F(AudioManagerTest, TheEndOfAVideoDoesNotUndoTheSettings) {
    audio.ToggleSfx(false);
    audio.MuteAll();
    EXPECT_FALSE(audio.MusicSource->IsPlaying());

    audio.UnmuteAll();
    audio.PlaySfx("Claw");

    EXPECT_TRUE(audio.MusicSource->IsPlaying());
    EXPECT_THAT(Played().sounds.Take(), IsEmpty());
}

}  // namespace
