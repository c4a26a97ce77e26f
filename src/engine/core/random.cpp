/*
 * Draws pseudo-random numbers from two generators that live as long as the run: the free functions
 * draw from one, Cosmetic hands out the other, and Seed replaces both.
 */
#include "engine/core/random.h"

#include "engine/core/run_local.h"

namespace engine::random {
namespace {

struct Generators {
    Generator game;
    Generator cosmetic;
};

}  // namespace

std::uint64_t Generator::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Generator::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest draw, 16777215 / 16777216, stays below 1
    // instead of rounding up to it.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int Generator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, since a span such as -2000000000 to 2000000000 does not fit an
    // int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Generator::Range(float min, float max) {
    return min + (max - min) * Value();
}

void Seed(std::uint64_t seed) {
    RunLocal<Generators>() = {Generator(seed), Generator(~seed)};
}

float Value() {
    return RunLocal<Generators>().game.Value();
}

int Range(int min, int maxExclusive) {
    return RunLocal<Generators>().game.Range(min, maxExclusive);
}

float Range(float min, float max) {
    return RunLocal<Generators>().game.Range(min, max);
}

Generator& Cosmetic() {
    return RunLocal<Generators>().cosmetic;
}

}  // namespace engine::random
