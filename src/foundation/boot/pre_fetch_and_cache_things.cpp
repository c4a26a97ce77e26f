/*
 * Builds the row indexes at start-up and raises ready last, so that whoever waits for it finds
 * them built. When the data cannot be loaded, ready stays false.
 */
#include "foundation/boot/pre_fetch_and_cache_things.h"

#include "foundation/data/dao.h"

void PreFetchAndCacheThings::OnStart() {
    if (!DAO::EnsureLoaded()) return;
    EggTime::Prefetch();
    Reward::Prefetch();
    Task::Prefetch();
    EggContent::Prefetch();
    Egg::Prefetch();
    Toy::PreFetch();
    Machine::Prefetch();
    MachineUnlockToast::Prefetch();
    ResetContentTime::Prefetch();
    Currency::Prefetch();
    Boost::Prefetch();
    DailySpin::Prefetch();
    Hat::Prefetch();
    ready = true;
}

void PreFetchAndCacheThings::PrefetchThingsAfterAllLoadedThings() {
    ContentData::Prefetch();
}
