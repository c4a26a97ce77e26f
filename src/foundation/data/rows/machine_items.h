/*
 * Plain row types for things found in a machine, each with an id, two asset names and values of
 * its own kind.
 */
#pragma once

#include "foundation/data/base_dao.h"

struct Gem : BaseDAO {
    std::string id;
    std::string assetPath;
    std::string minigameAsset;
    int gemsAmount = 0;
    ENGINE_FIELDS(id, assetPath, minigameAsset, gemsAmount)
};

struct Pinata : BaseDAO {
    std::string id;
    std::string assetPath;
    std::string minigameAsset;
    int time = 0;
    int maxTaps = 0;
    std::string rewardId;  // Drawn at each tap.
    std::string onUseVfx;
    std::string OnDestroyVfx;
    ENGINE_FIELDS(id, assetPath, minigameAsset, time, maxTaps, rewardId, onUseVfx, OnDestroyVfx)
};

struct PuzzleItem : BaseDAO {
    std::string id;
    std::string assetPath;
    std::string minigameAsset;
    int amount = 0;
    ENGINE_FIELDS(id, assetPath, minigameAsset, amount)
};

// Declaring the two-argument constructor suppresses the implicit default one, which is why that is
// declared as well. The copy takes over the whole row and then replaces only coinsAmount: a coin
// worth 5 copied with 20 keeps its id and assets, and the source still says 5.
struct Coin : BaseDAO {
    std::string id;
    std::string assetPath;
    std::string minigameAsset;
    int coinsAmount = 0;
    ENGINE_FIELDS(id, assetPath, minigameAsset, coinsAmount)

    Coin() = default;
    // A copy worth another amount.
    Coin(const Coin& source, int amount) : Coin(source) { coinsAmount = amount; }
};
