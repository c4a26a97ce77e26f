#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"

struct Egg;
struct EggTime;

enum class EggStatus { CLOSED, OPENING, READY_TO_OPEN };

struct EggData {
    std::string eggId;
    engine::DateTime whenShouldItFinish{};  // Min() until the countdown starts.
};

// The live state of one egg in a slot. The slot's egg object and the speed-up popup share it.
class EggInstance {
public:
    EggInstance(const Egg& egg, const EggTime& eggTime);
    // Counts down at once, to the finish time in `data` when it has one.
    EggInstance(const Egg& egg, const EggTime& eggTime, EggData data);

    // A counting egg turns ready when its status is read. Every such read raises OnReadyToOpenEgg.
    EggStatus eggStatus();
    void SetEggStatus(EggStatus status) { _eggStatus = status; }
    engine::TimeSpan remainingTimeSpan() const;

    void StartOpening();
    void Open();  // Raises OnOpenEgg when the egg is ready.

    engine::Event<> OnOpenEgg;
    engine::Event<> OnReadyToOpenEgg;
    const Egg& eggDefinition;
    const EggTime& eggTimeDefinition;
    EggData eggData;

private:
    EggStatus _eggStatus = EggStatus::CLOSED;
};
