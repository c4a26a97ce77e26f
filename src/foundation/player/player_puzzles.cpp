/*
 * Hands out puzzle pieces and answers how far each puzzle has come. The player's record holds two
 * lists per puzzle: the pieces unlocked, and those among them that the player has yet to look at.
 * A grant picks the machine's next puzzle, draws a missing piece, enters it in both lists, raises
 * an event and asks for a save. Marking a piece as seen takes it out of the second list only, and
 * the counts are worked out from the lengths of the two.
 */
#include "engine/core/lists.h"
#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "progression/rewards/reward_manager.h"

const PuzzleConfig* PlayerManager::GetProperPuzzleForPlayerProgress(const std::string& machineId) const {
    return PuzzleConfig::GetNextPuzzleConfig(MachineOrCurrent(machineId));
}

// A stored id is kept as it is; only an empty one is filled from the player's progress. The result
// is empty when no puzzle is left to offer.
std::string PlayerManager::GetCurrentPuzzleId() {
    if (player.currentPuzzle.value_or("").empty()) {
        if (const PuzzleConfig* puzzle = GetProperPuzzleForPlayerProgress()) player.currentPuzzle = puzzle->id;
    }
    return player.currentPuzzle.value_or("");
}

// False means that no piece was given, yet a reward may have been paid: once the machine has no
// next puzzle, its completion row, if there is one, is paid out instead.
bool PlayerManager::GrantNewPuzzlePiece(const std::string& machineId) {
    if (const PuzzleConfig* puzzle = GetProperPuzzleForPlayerProgress(machineId)) {
        player.currentPuzzle = puzzle->id;
        return AddPuzzlePieceToPuzzle(puzzle->id);
    }
    const auto* completion = FindRow(DAO::Data().Puzzles.CompletedPuzzleForMachine,
                                     &CompletedPuzzleForMachine::machineId, MachineOrCurrent(machineId));
    if (completion) RewardManager::Instance()->RewardPlayer(completion->reward);
    return false;
}

bool PlayerManager::AddPuzzlePieceToPuzzle(const std::string& puzzleId) {
    const PuzzleConfig* puzzle = PuzzleConfig::GetPuzzleById(puzzleId);
    if (!puzzle || IsPuzzleCompleted(puzzleId)) return false;

    // Drawing from the missing indexes alone keeps the unlocked list free of duplicates, so its
    // length can serve as the count. With four pieces, of which 0 and 2 are found, the draw is
    // between 1 and 3.
    std::vector<int> missing;
    for (int index = 0; index < puzzle->amountOfPieces(); ++index) {
        if (!IsPuzzlePieceAlreadyDiscovered(puzzleId, index)) missing.push_back(index);
    }
    // Relies on the completion check above to leave at least one index to draw from.
    const int piece = Utils::PickAny(missing);
    player.piecesIndexesPerPuzzle[puzzleId].push_back(piece);
    AddPuzzlePieceToPuzzleAsUnseen(puzzleId, piece);
    // Raised after both lists have changed, so a listener already finds the piece unlocked and
    // unseen.
    OnNewPuzzlePieceGranted.Raise(puzzleId, piece);
    SavePlayer();
    return true;
}

void PlayerManager::AddPuzzlePieceToPuzzleAsUnseen(const std::string& puzzleId, int newIndex) {
    player.unseenPiecesIndexesPerPuzzle[puzzleId].push_back(newIndex);
}

void PlayerManager::MarkPuzzlePieceAsSeen(const std::string& puzzleId, int index) {
    // A piece that is already seen, or was never granted, causes neither a save nor an event.
    if (!IsPuzzlePieceUnseen(puzzleId, index)) return;
    std::erase(player.unseenPiecesIndexesPerPuzzle[puzzleId], index);
    SavePlayer();
    OnPuzzlePieceMarkedAsSeen.Raise(puzzleId, index);
}

bool PlayerManager::IsAbleToReceivePuzzlePieceInPuzzle(const std::string& puzzleId) const {
    // A puzzle that HasPuzzle does not report is accepted without a look at its configuration.
    if (!HasPuzzle(puzzleId)) return true;
    const PuzzleConfig* puzzle = PuzzleConfig::GetPuzzleById(puzzleId);
    return puzzle && GetPuzzleUnlockedPiecesAmount(puzzleId) < puzzle->amountOfPieces();
}

bool PlayerManager::IsAbleToReceivePuzzlePieceInTheMachine(const std::string& machineId) const {
    return GetProperPuzzleForPlayerProgress(machineId) != nullptr;
}

bool PlayerManager::AreAllPuzzleCompletedForMachine(const std::string& machineId) const {
    return !IsAbleToReceivePuzzlePieceInTheMachine(machineId);
}

int PlayerManager::GetCompletedPuzzlesAmount(const std::string& machineId) const {
    return static_cast<int>(
        std::ranges::count_if(PuzzleConfig::GetPuzzlesPerMachine(MachineOrCurrent(machineId)),
                              [this](const auto* puzzle) { return IsPuzzleCompleted(puzzle->id); }));
}

bool PlayerManager::IsPuzzlePieceAlreadyDiscovered(const std::string& puzzleId, int index) const {
    // A puzzle without an entry reads as an empty list, so no piece of it counts as discovered.
    return engine::Contains(player.piecesIndexesPerPuzzle.ValueOr(puzzleId), index);
}

bool PlayerManager::IsPuzzlePieceUnseen(const std::string& puzzleId, int index) const {
    return engine::Contains(GetUnseenPuzzlePiecesIndexes(puzzleId), index);
}

// Returns a copy, so a caller may walk through it while MarkPuzzlePieceAsSeen shortens the stored
// list.
std::vector<int> PlayerManager::GetUnseenPuzzlePiecesIndexes(const std::string& puzzleId) const {
    return player.unseenPiecesIndexesPerPuzzle.ValueOr(puzzleId);
}

int PlayerManager::GetPuzzleUnseenPiecesAmount(const std::string& puzzleId) const {
    return static_cast<int>(GetUnseenPuzzlePiecesIndexes(puzzleId).size());
}

bool PlayerManager::AreAnyUnseenPuzzlePieceInPuzzle(const std::string& puzzleId) const {
    return GetPuzzleUnseenPiecesAmount(puzzleId) > 0;
}

bool PlayerManager::AreAnyUnseenPuzzlePieceInMachine(const std::string& machineId) const {
    return std::ranges::any_of(PuzzleConfig::GetPuzzlesPerMachine(MachineOrCurrent(machineId)),
                               [this](const auto* puzzle) { return AreAnyUnseenPuzzlePieceInPuzzle(puzzle->id); });
}

int PlayerManager::GetPuzzleUnlockedPiecesAmount(const std::string& puzzleId) const {
    return static_cast<int>(player.piecesIndexesPerPuzzle.ValueOr(puzzleId).size());
}

int PlayerManager::GetAllPuzzlePiecesUnlockedAmount() const {
    int total = 0;
    for (const auto& [puzzleId, pieces] : player.piecesIndexesPerPuzzle) total += static_cast<int>(pieces.size());
    return total;
}

int PlayerManager::GetPuzzleDiscoveredPiecesAmount(const std::string& puzzleId) const {
    // Five unlocked with two unseen gives three. This holds as long as each unseen index is also
    // in the unlocked list.
    return GetPuzzleUnlockedPiecesAmount(puzzleId) - GetPuzzleUnseenPiecesAmount(puzzleId);
}

void PlayerManager::DEBUG_ResetAllPuzzles() {
    // Both lists go together; unseen pieces left without their unlocked ones would make the
    // discovered count negative.
    player.piecesIndexesPerPuzzle.clear();
    player.unseenPiecesIndexesPerPuzzle.clear();
}
