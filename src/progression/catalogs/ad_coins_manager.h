/*
 * Pairs a catalog of coin tiers with one flat reward that ignores the toys owned.
 */
#pragma once

#include "foundation/data/rows/parameters.h"
#include "progression/catalogs/catalog.h"

// What watching a video pays.
class AdCoinsManager : public Catalog<AdCoinsManager, AdCoinsPerToys> {
public:
    // Gives 0 below the first tier.
    int GetCoinsAmountPerToysOwned();
    int GetCoinsForFlyingAd() const;

private:
    Rows<AdCoinsPerToys> LoadRows() const override;
};
