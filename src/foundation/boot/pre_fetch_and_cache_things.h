#pragma once

#include "foundation/singleton.h"

// Builds the indexes over the data's rows during the boot, so that no frame of play has to.
class PreFetchAndCacheThings : public Singleton<PreFetchAndCacheThings> {
public:
    bool IsReady() const { return ready; }
    // The indexes that need the player's record.
    void PrefetchThingsAfterAllLoadedThings();

    void OnStart() override;

    bool ready = false;
};
