/*
 * Plays whole games with the bot and checks from its diary how quickly they reward the player.
 * Each test plays first, by days or at one go, and then reads milestones, toy counts and hatching
 * times. A milestone that never came makes When throw, so it fails the test instead of slipping
 * through. The seed in options has to be set before play begins.
 */
#include <algorithm>
#include <cstdlib>

#include "play/bot/bot.h"

namespace {

using namespace testing;

auto Between(int least, int most) {
    return AllOf(Ge(least), Le(most));
}

// The bounds leave room for luck, since any change in the order of draws deals the bot another game.
class PaceTest : public Bot {
protected:
    void SetUp() override {
        // Lets one game be replayed. TwentyMinutesAtOneGo counts up from this seed, so a seed from
        // its table comes back as the first game.
        if (const char* seed = std::getenv("TUMBLETTA_BOT_SEED")) options.seed = std::stoull(seed);
    }

    void ExpectFeaturesToOpenInTurn() {
        int toysBefore = 0;
        for (const char* feature : {"The wheel", "The chest", "First puzzle piece", "Speed Up boost",
                                    "Double Prize boost", "New Toy boost"}) {
            // The count must rise strictly from one feature to the next, so two that open at the
            // same number of toys fail.
            const int toys = diary.When(feature).toys;
            // A double prize or a day's tasks can bring a few toys at once.
            EXPECT_THAT(toys, AllOf(Gt(toysBefore), Between(5, 33))) << feature;
            toysBefore = toys;
        }
    }

    void ExpectHatchingToGrow() {
        constexpr double kMinute = 60, kHour = 3600;
        // The range includes fromToys but not toToys, so an egg at 16 toys falls in the later
        // group alone. With no matching egg the result is 0 / 0, which is not a number, and
        // comparisons with it fail.
        const auto meanSeconds = [this](const std::string& rarity, int fromToys, int toToys) {
            double sum = 0, count = 0;
            for (const Diary::Hatching& egg : diary.hatchings) {
                if (egg.rarity != rarity || egg.toysOfItsWorld < fromToys || egg.toysOfItsWorld >= toToys) continue;
                sum += egg.seconds;
                ++count;
            }
            return sum / count;
        };
        EXPECT_LT(diary.hatchings.front().seconds, 4 * kMinute);
        EXPECT_GT(std::ranges::max(diary.hatchings, {}, &Diary::Hatching::seconds).seconds, kHour);
        EXPECT_LT(meanSeconds("COMMON", 0, 16), meanSeconds("COMMON", 16, 100));
        EXPECT_LT(meanSeconds("COMMON", 16, 100), meanSeconds("RARE", 16, 100));
    }
};

TEST_F(PaceTest, TheFirstWeek) {
    PlayDays(7);

    // At least four catches in five drops, kept in whole numbers: 40 catches of 50 drops give 200
    // against 200 and just pass.
    EXPECT_GE(diary.catches * 5, diary.drops * 4);
    EXPECT_LT(diary.When("First toy").minutesPlayed, 2);
    // Index 1 is the count after the second sitting.
    EXPECT_THAT(diary.toysAfterSitting.at(1), Between(5, 14)) << "in the first twenty minutes";
    ExpectFeaturesToOpenInTurn();
    ExpectHatchingToGrow();
    EXPECT_THAT(diary.When("World 2").day, Between(3, 5));
    EXPECT_FALSE(diary.Has("World 3"));
}

// Someone who plays on and hatches with coins whenever they can meets toys steadily, in every game and not on average.
TEST_F(PaceTest, TwentyMinutesAtOneGo) {
    constexpr int kGames = 20;
    constexpr double kMinutes = 20;
    const std::uint64_t firstSeed = options.seed;
    std::vector<int> toys;
    std::string table = "| Seed | First toy, minute | Toys at 20 minutes |\n| ---: | ---: | ---: |\n";
    // Stops after the first game that fails a check, and the table printed below still shows the
    // games up to it.
    for (int game = 0; game < kGames && !HasFailure(); ++game) {
        const std::uint64_t seed = options.seed = firstSeed + game;
        PlayAtOneGo(kMinutes);
        const double firstToy = diary.When("First toy").minutesPlayed;
        toys.push_back(diary.now.toys);
        table += fmt::format("| {} | {:.1f} | {} |\n", seed, firstToy, toys.back());
        EXPECT_LT(firstToy, 2) << "seed " << seed;
        EXPECT_GE(toys.back(), 6) << "seed " << seed;
    }
    fmt::print("{}", table);
    // Only the middle element needs to be in its place. For 20 games that is index 10, the upper
    // of the two middle values.
    std::ranges::nth_element(toys, toys.begin() + std::ssize(toys) / 2);
    EXPECT_THAT(toys[toys.size() / 2], Between(7, 9)) << "in the median game";
}

TEST_F(PaceTest, ToTheEnd) {
    if (!std::getenv("TUMBLETTA_LONG_RUN")) GTEST_SKIP() << "It takes minutes: set TUMBLETTA_LONG_RUN, as .ci/run does";
    PlayDays(180);

    EXPECT_THAT(diary.When("World 3").day, Between(11, 18));
    EXPECT_THAT(diary.When("World 5").day, Between(21, 36));
    EXPECT_TRUE(diary.Has("World 4"));
    EXPECT_TRUE(diary.Has(Diary::kTheEnd));
    EXPECT_FALSE(Player().premiumUser);
}

}  // namespace
