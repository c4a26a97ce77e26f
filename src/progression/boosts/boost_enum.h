#pragma once

enum class BoostEnum { SPEEDUP, DOUBLEREWARD, GUARANTEEDTOY };

// The id of the kind's Boost rows, which is also what a slot's record lists.
constexpr const char* BoostId(BoostEnum kind) {
    constexpr const char* kIds[] = {"SPEEDUP", "DOUBLEREWARD", "GUARANTEEDTOY"};
    return kIds[static_cast<int>(kind)];
}
