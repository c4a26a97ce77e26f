#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

// Shaking comes in rounds. Each has a seed of its own and depends on no other, so any one can be run again alone.
namespace shake {

inline int Setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : fallback;
}

// The seeds to run of a test that has this many rounds at its full size: TUMBLETTA_SHAKE_PERCENT of them, from
// TUMBLETTA_SHAKE_SEED on.
inline std::vector<int> Seeds(int fullSize) {
    constexpr int kWhole = 100;
    std::vector<int> seeds(std::max(1, fullSize * Setting("TUMBLETTA_SHAKE_PERCENT", 1) / kWhole));
    std::ranges::generate(seeds, [next = Setting("TUMBLETTA_SHAKE_SEED", 1)]() mutable { return next++; });
    return seeds;
}

}  // namespace shake
