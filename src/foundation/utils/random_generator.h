#pragma once

#include "foundation/singleton.h"

// Draws from the run's generator after seeding it once, so that a scene can ask for a repeatable sequence.
class RandomGenerator : public Singleton<RandomGenerator> {
public:
    void SetSeed(int seed) { Seed = seed; }
    float Range(float lower, float higher);
    int Range(int lower, int higherExclusive);

    int Seed = 0;  // 0 draws one.

private:
    void CheckInstances();

    bool seeded = false;
};
