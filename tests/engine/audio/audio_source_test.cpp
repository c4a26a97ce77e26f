/*
 * Checks when a source counts as playing, by stepping time past its clip's end or switching its
 * node off.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/play_record.h"
#include "support/engine_test.h"

namespace {

using engine::AudioSource;
using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, PlaysForTheClipsLengthAtItsPitch) {
    auto& source = NewNode().Add<AudioSource>("Audio/SFX/RewardFanfare");
    source.pitch = 2;
    source.Play();

    // Pitch 2 halves the playing time, so the two steps land 0.1 seconds before and after the end.
    Step(source.clip->Length() / 2 - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    Step(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopGoesOnUntilItsNodeIsSwitchedOff) {
    auto& source = NewNode().Add<AudioSource>("Audio/SFX/Claw");
    source.loop = true;
    source.Play();
    Step(2);
    EXPECT_TRUE(source.IsPlaying());

    source.GetNode().SetActive(false);
    source.Play();

    EXPECT_FALSE(source.IsPlaying());
    // A single entry shows that Play on the inactive node was not recorded either.
    EXPECT_THAT(engine::audio::Played().sounds.Take(), testing::ElementsAre("Claw"));
}

}  // namespace
