/*
 * Creates the record of a new player and turns records into JSON text and back.
 */
#include "foundation/player/player_data.h"

#include "engine/core/json.h"
#include "foundation/data/rows/machines.h"
#include "platform/clock.h"

PlayerData::PlayerData()
    : StartedPlaying(platform::Clock().DeviceNow()),
      currentMachine(Machine::kFirstId),
      limitedOfferTime(StartedPlaying) {}

PlayerData::Map<int> PlayerData::FreshTaskCounters() {
    // A task type missing from this list would have no counter, and PlayerManager would treat it
    // as already completed.
    return {{"OPEN_EGGS", 0},  {"UNLOCK_TOYS", 0}, {"CLEAR_MACHINE", 0},  {"SPEEDUP_EGG", 0},  {"GRAB_EGG", 0},
            {"GRAB_COINS", 0}, {"GRAB_GEMS", 0},   {"COMPLETED_TASK", 0}, {"RESET_MACHINE", 0}};
}

std::string PlayerData::ToJson() const {
    return engine::ToJsonText(*this);
}

std::optional<PlayerData> PlayerData::FromJson(std::string_view text) {
    return engine::FromJsonText<std::optional<PlayerData>>(text);
}
