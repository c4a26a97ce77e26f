/*
 * Finds puzzle rows by puzzle id or by machine through two indexes over one table, and uses the
 * player's progress to pick the next puzzle.
 */
#include "foundation/data/rows/puzzles.h"

#include "engine/core/lists.h"
#include "foundation/data/row_cache.h"
#include "foundation/player/player_manager.h"

const PuzzleConfig* PuzzleConfig::GetPuzzleById(const std::string& puzzleId) {
    return IndexBy<&PuzzleConfig::id>(DAO::Data().Puzzles.PuzzleConfig).First(puzzleId);
}

const Rows<PuzzleConfig>& PuzzleConfig::GetPuzzlesPerMachine(const std::string& machineId) {
    return IndexBy<&PuzzleConfig::machineId>(DAO::Data().Puzzles.PuzzleConfig).All(machineId);
}

int PuzzleConfig::GetPuzzlesPerMachineAmount(const std::string& machineId) {
    return static_cast<int>(GetPuzzlesPerMachine(machineId).size());
}

int PuzzleConfig::GetPuzzleIndexInMachine(const std::string& machineId, const std::string& puzzleId) {
    // Compares row pointers, which works because both lookups lead to rows of the same table.
    return engine::IndexOf(GetPuzzlesPerMachine(machineId), GetPuzzleById(puzzleId));
}

const PuzzleConfig* PuzzleConfig::GetNextPuzzleConfig(const std::string& machineId) {
    // The index's order within the machine decides which puzzle comes next. The result is null
    // when the player has completed them all or the machine has none.
    for (const PuzzleConfig* puzzle : GetPuzzlesPerMachine(machineId)) {
        if (!PlayerManager::Instance()->IsPuzzleCompleted(puzzle->id)) return puzzle;
    }
    return nullptr;
}
