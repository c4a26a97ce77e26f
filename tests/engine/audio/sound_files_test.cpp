/*
 * Decodes the game's real music and effects and holds them to limits of loudness, length and
 * smoothness. Sound reads a whole clip into interleaved samples, and the helpers and tests measure
 * those. A newly added sound file in either folder is picked up by the folder search and has to
 * meet the same limits.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/decoder.h"
#include "support/engine_test.h"

namespace {

using engine::AudioClip;
using Samples = std::span<const float>;
using testing::AllOf, testing::Gt, testing::Lt;

struct Sound {
    explicit Sound(const AudioClip& clip) {
        engine::audio::Decoder decoder(clip.File());
        channels = decoder.Channels();
        // Counts the samples of all channels together: stereo at 44,100 Hz gives 88,200.
        perSecond = channels * decoder.SampleRate();
        samples = decoder.Read(decoder.Frames());
    }

    // The loudness in decibels of each stretch of that length, from the quietest to the loudest.
    std::vector<double> Levels(double seconds) const {
        const auto count = static_cast<std::size_t>(seconds * perSecond);
        std::vector<double> levels;
        // Stretches overlap by half, so a loud or quiet spot on the border of one lies inside the
        // next. A clip shorter than one stretch yields no levels at all.
        for (std::size_t start = 0; start + count <= samples.size(); start += count / 2) {
            double energy = 0;
            for (const float sample : Samples(samples).subspan(start, count)) energy += sample * sample;
            // Mean power in decibels relative to full scale: a steady 0.1 has a power of 0.01,
            // which is -20.
            levels.push_back(10 * std::log10(energy / static_cast<double>(count)));
        }
        std::ranges::sort(levels);
        return levels;
    }

    std::vector<float> samples;
    std::size_t channels;
    double perSecond;
};

void ExpectNoClipping(const Sound& sound) {
    EXPECT_TRUE(std::ranges::all_of(sound.samples, [](float sample) { return sample > -0.9f && sample < 0.9f; }));
}

// The step from the last sample back to the first is like the steps that lead up to it.
void ExpectSeamless(const Sound& sound) {
    const std::vector<float>& samples = sound.samples;
    const std::size_t end = samples.size();
    float usualStep = 0;
    // Takes the largest step within one channel over the last 10 milliseconds. The clip must be
    // longer than that, which both callers assert beforehand.
    for (std::size_t i = end - static_cast<std::size_t>(0.01 * sound.perSecond); i < end; ++i) {
        usualStep = std::max(usualStep, std::abs(samples[i] - samples[i - sound.channels]));
    }
    for (std::size_t channel = 0; channel < sound.channels; ++channel) {
        // The extra 0.005 keeps a nearly silent ending, whose usual step is close to 0, from
        // failing over a tiny difference.
        EXPECT_LT(std::abs(samples[channel] - samples[end - sound.channels + channel]), usualStep + 0.005f);
    }
}

TEST(SoundFilesTest, EachWorldsMusicIsAnEvenSeamlessLoop) {
    const auto clips = AudioClip::FindAll("Audio/Music");
    EXPECT_EQ(clips.size(), 5u);
    for (const AudioClip* clip : clips) {
        SCOPED_TRACE(clip->Name());
        ASSERT_THAT(clip->Length(), AllOf(Gt(20), Lt(40)));
        const Sound sound(*clip);
        ExpectNoClipping(sound);
        ExpectSeamless(sound);
        // Every 4-second stretch must lie between -25.5 and -20.5, so no passage stands out and
        // the worlds sound equally loud.
        EXPECT_THAT(sound.Levels(4), testing::Each(testing::DoubleNear(-23, 2.5)));
    }
}

TEST(SoundFilesTest, EffectsAreShortLevelAndFreeOfClicks) {
    const auto clips = AudioClip::FindAll("Audio/SFX");
    ASSERT_FALSE(clips.empty());
    std::set<std::vector<float>> heard;
    for (const AudioClip* clip : clips) {
        SCOPED_TRACE(clip->Name());
        // Guarantees at least one 0.05-second stretch, without which back() below would read from
        // an empty list.
        ASSERT_GT(clip->Length(), 0.05);
        const Sound sound(*clip);
        ExpectNoClipping(sound);
        // Levels are sorted, so this is the loudest moment; silence around an effect does not
        // count against it.
        EXPECT_THAT(sound.Levels(0.05).back(), AllOf(Gt(-28), Lt(-13)));
        EXPECT_TRUE(heard.insert(sound.samples).second) << "the same as another";
        // Looping effects may last longer and need not begin or end near zero, as their ends meet
        // each other instead.
        if (clip->Name().ends_with("Loop")) {
            ExpectSeamless(sound);
            continue;
        }
        EXPECT_LT(clip->Length(), 3);
        // Starting or stopping far from zero would be heard as a click.
        EXPECT_NEAR(sound.samples.front(), 0, 0.005);
        EXPECT_NEAR(sound.samples.back(), 0, 0.005);
    }
}

TEST(SoundFilesTest, ARewoundStreamBeginsAtItsFirstSample) {
    engine::audio::Decoder decoder(AudioClip::Find("Audio/SFX/HatDiscoLoop")->File());
    const std::vector<float> first = decoder.Read(decoder.Frames());
    // Reading on at the end yields nothing, so the samples read after Rewind can only come from
    // the start.
    EXPECT_THAT(decoder.Read(1), testing::IsEmpty());

    decoder.Rewind();

    EXPECT_TRUE(decoder.Read(decoder.Frames()) == first);
}

}  // namespace
