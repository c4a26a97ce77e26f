/*
 * Both Range overloads seed the engine's generator before their first draw and then pass straight
 * on to it, so SetSeed() has an effect only before that draw.
 */
#include "foundation/utils/random_generator.h"

#include <limits>

#include "engine/core/random.h"

float RandomGenerator::Range(float lower, float higher) {
    CheckInstances();
    return engine::random::Range(lower, higher);
}

int RandomGenerator::Range(int lower, int higherExclusive) {
    CheckInstances();
    return engine::random::Range(lower, higherExclusive);
}

void RandomGenerator::CheckInstances() {
    if (std::exchange(seeded, true)) return;
    // Kept in Seed, so a drawn seed can be read back and used again.
    if (Seed == 0) Seed = engine::random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    engine::random::Seed(Seed);
}
