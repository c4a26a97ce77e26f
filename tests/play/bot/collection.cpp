/*
 * Measures the collection by asking the player's record and the game's tables afresh on each call.
 * Nothing is cached here, so an answer holds only until the bot's next action.
 */
#include "play/bot/collection.h"

#include "engine/core/lists.h"
#include "foundation/data/rows/puzzles.h"
#include "foundation/player/player_manager.h"
#include "progression/machines/machine_manager.h"

namespace collection {
namespace {

const PlayerManager& Record() {
    return *PlayerManager::Instance();
}

bool HasEggToysOf(const std::string& machineId) {
    return MachineManager::Instance()->IsMachineCollectionCompleted(machineId, false);
}

}  // namespace

// Pads the number to four digits: world 2 becomes MACHINE_0002.
std::string WorldId(int world) {
    return fmt::format("MACHINE_{:04}", world);
}

int Toys() {
    return Record().GetCollectedToysCount();
}

int CompletePuzzles() {
    int complete = 0;
    for (const Machine* world : Machine::GetAll()) {
        for (const PuzzleConfig* puzzle : Machine::GetPuzzlesByMachine(world->id)) {
            // The comparison adds 1 or 0, so a puzzle of 3 columns and 4 rows counts only once all
            // 12 pieces are discovered.
            complete += Record().GetPuzzleDiscoveredPiecesAmount(puzzle->id) == puzzle->columns * puzzle->rows;
        }
    }
    return complete;
}

bool HasEveryEggToy() {
    return std::ranges::all_of(Machine::GetAll(), HasEggToysOf, &Machine::id);
}

bool HasMoreToGive(const std::string& machineId) {
    return !HasEggToysOf(machineId) || Record().IsAbleToReceivePuzzlePieceInTheMachine(machineId);
}

// A hat with a non-empty iap is left out whether it is owned or not.
Rows<Hat> MissingHats() {
    return engine::Filter(Hat::GetAllHats(),
                          [](const Hat* hat) { return hat->iap.empty() && !Record().HasHat(hat->id); });
}

}  // namespace collection
