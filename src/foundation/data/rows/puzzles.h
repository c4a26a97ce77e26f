#pragma once

#include "foundation/data/base_dao.h"

// A jigsaw puzzle of a machine.
struct PuzzleConfig : BaseDAO {
    std::string id;
    std::string machineId;
    std::string puzzleContainerPrefab;
    std::string puzzlePrefab;
    int columns = 0;
    int rows = 0;
    std::string hintDescription;
    std::string completeDescription;
    ENGINE_FIELDS(id, machineId, puzzleContainerPrefab, puzzlePrefab, columns, rows, hintDescription,
                  completeDescription)

    int amountOfPieces() const { return columns * rows; }

    static const PuzzleConfig* GetPuzzleById(const std::string& puzzleId);
    static const Rows<PuzzleConfig>& GetPuzzlesPerMachine(const std::string& machineId);
    static int GetPuzzlesPerMachineAmount(const std::string& machineId);
    // -1 when the machine has no such puzzle.
    static int GetPuzzleIndexInMachine(const std::string& machineId, const std::string& puzzleId);
    // The machine's first puzzle that the player has not completed.
    static const PuzzleConfig* GetNextPuzzleConfig(const std::string& machineId);
};

// What a machine gives in place of a piece once its puzzles are complete.
struct CompletedPuzzleForMachine : BaseDAO {
    std::string machineId;
    std::string reward;
    ENGINE_FIELDS(machineId, reward)
};
