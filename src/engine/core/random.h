#pragma once

#include <cstdint>
#include <utility>

namespace engine::random {

// A small generator (SplitMix64) whose draws are the same with every standard library.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    float Value();                         // 0 <= value < 1
    int Range(int min, int maxExclusive);  // `min` when the range is empty
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

// The run's generator, which decides the game.
void Seed(std::uint64_t seed);
float Value();
int Range(int min, int maxExclusive);
float Range(float min, float max);

// A second generator for what is only seen (particles, shakes, blinks), so that looks never change an outcome.
Generator& Cosmetic();

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace engine::random
