/*
 * Takes an egg from closed through its countdown to ready. No timer runs: eggStatus compares the
 * finish time with the clock whenever it is read, so someone must keep reading it for the egg to
 * turn ready.
 */
#include "progression/eggs/egg_instance.h"

#include "foundation/data/rows/egg_time.h"
#include "foundation/data/rows/eggs.h"
#include "platform/clock.h"

using engine::DateTime, engine::TimeSpan;

EggInstance::EggInstance(const Egg& egg, const EggTime& eggTime)
    : eggDefinition(egg), eggTimeDefinition(eggTime), eggData{.eggId = egg.id} {}

EggInstance::EggInstance(const Egg& egg, const EggTime& eggTime, EggData data)
    : eggDefinition(egg), eggTimeDefinition(eggTime), eggData(std::move(data)) {
    StartOpening();
}

EggStatus EggInstance::eggStatus() {
    if (_eggStatus != EggStatus::CLOSED && remainingTimeSpan() <= TimeSpan()) {
        _eggStatus = EggStatus::READY_TO_OPEN;
        OnReadyToOpenEgg.Raise();
    }
    return _eggStatus;
}

TimeSpan EggInstance::remainingTimeSpan() const {
    // Before the countdown starts this is the full duration; afterwards it stops at zero, so ten
    // seconds past the finish still gives 0.
    if (eggData.whenShouldItFinish == DateTime::Min()) return TimeSpan::FromSeconds(eggTimeDefinition.time());
    return std::max(TimeSpan(), eggData.whenShouldItFinish - platform::Clock().Now());
}

void EggInstance::StartOpening() {
    if (eggStatus() != EggStatus::CLOSED) return;
    _eggStatus = EggStatus::OPENING;
    // A finish time that came with the data is kept; setting it anew would restart the countdown.
    if (eggData.whenShouldItFinish == DateTime::Min()) {
        eggData.whenShouldItFinish = platform::Clock().Now().AddSeconds(eggTimeDefinition.time());
    }
}

void EggInstance::Open() {
    // Reading the status here raises OnReadyToOpenEgg before OnOpenEgg.
    if (eggStatus() == EggStatus::READY_TO_OPEN) OnOpenEgg.Raise();
}
