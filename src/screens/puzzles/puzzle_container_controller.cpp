/*
 * Runs one gallery page, from its first layout to the finished picture. Init either goes straight
 * to the completed view or lays the covers, whose taps come back through OnPieceRevealed. That
 * records the piece, raises the count and, at the full number, swaps the covers for the animated
 * picture. The refresh and finger code does nothing while _piecesList is empty, as it is before
 * Init and after completion.
 */
#include "screens/puzzles/puzzle_container_controller.h"

#include "foundation/data/rows/puzzles.h"
#include "foundation/player/player_manager.h"
#include "screens/progress.h"
#include "screens/puzzles/popup_puzzle_gallery_controller.h"
#include "screens/puzzles/puzzle_illustration_controller.h"
#include "screens/puzzles/puzzle_piece_controller.h"
#include "services/localization/localize_me.h"

void PuzzleContainerController::Init(const PuzzleConfig& puzzleConfig, PopupPuzzleGalleryController& parentController) {
    // Only the address is kept, so the row must outlive this page.
    _puzzleConfig = &puzzleConfig;
    _parentController = parentController;
    _illustrationController =
        Template(puzzleConfig.puzzlePrefab).Instantiate<PuzzleIllustrationController>(*puzzleIlustrationContainer);
    LocalizeMe::Bind(worldTitle->GetNode(), puzzleConfig.machineId + "_name");

    const PlayerManager& player = *PlayerManager::Instance();
    // A complete puzzle that still has unseen pieces gets its covers all the same, so the player
    // can tap the last ones and see the picture come alive.
    if (player.IsPuzzleCompleted(puzzleConfig.id) && !player.AreAnyUnseenPuzzlePieceInPuzzle(puzzleConfig.id)) {
        SetYouHaveText(puzzleConfig.amountOfPieces());
        return DisplayPuzzleAsCompleted(false);
    }
    _illustrationController->EnableAnimation(false, false);
    completedCanvasGO->SetActive(false);
    LocalizeMe::Bind(titleText->GetNode(), puzzleConfig.hintDescription);
    LayPieces();
    RefreshAllPuzzlePiecesState();
}

void PuzzleContainerController::LayPieces() {
    engine::Grid::Settings& grid = puzzlePiecesGrid->Get<engine::Grid>()->settings;
    grid.columns = _puzzleConfig->columns;
    // Divides the grid evenly: 600 by 400 with 3 columns and 2 rows gives cells of 200 by 200.
    grid.cell = puzzlePiecesGrid->Size() / Vec2(_puzzleConfig->columns, _puzzleConfig->rows);
    for (int index = 0; index < _puzzleConfig->amountOfPieces(); ++index) {
        _piecesList.push_back(Template(kPiecePrefab).Instantiate<PuzzlePieceController>(*puzzlePiecesGrid));
        _piecesList.back()->GetNode().SetName(fmt::format("Piece{}", index));
    }
}

void PuzzleContainerController::RefreshAllPuzzlePiecesState() {
    if (_piecesList.empty()) return;
    for (int index = 0; index < std::ssize(_piecesList); ++index) RefreshOnePuzzlePieceState(index);
    _discoveredPiecesAmount = PlayerManager::Instance()->GetPuzzleDiscoveredPiecesAmount(_puzzleConfig->id);
    SetYouHaveText(_discoveredPiecesAmount);
}

void PuzzleContainerController::RefreshOnePuzzlePieceState(int theIndex) {
    if (theIndex < 0 || theIndex >= std::ssize(_piecesList)) return;
    const PlayerManager& player = *PlayerManager::Instance();
    const std::string& id = _puzzleConfig->id;
    // Unseen is tested before discovered, so a piece that counts as both still waits for its tap.
    const PuzzlePieceState state = player.IsPuzzlePieceUnseen(id, theIndex) ? PuzzlePieceState::READY_TO_DISCOVER
                                   : player.IsPuzzlePieceAlreadyDiscovered(id, theIndex) ? PuzzlePieceState::DISCOVERED
                                                                                         : PuzzlePieceState::NONE;
    _piecesList[theIndex]->Init(state, OwnedBy(*this, [this, theIndex] { OnPieceRevealed(theIndex); }));
}

void PuzzleContainerController::OnPieceRevealed(int index) {
    // The record changes before the count, because the last piece makes the gallery check the
    // player's record. After that last piece the list is empty, so the loop below has nothing to
    // visit and the finger check only stops the timer.
    PlayerManager::Instance()->MarkPuzzlePieceAsSeen(_puzzleConfig->id, index);
    AddUnlockedPiece();
    for (const Ref<PuzzlePieceController> piece : _piecesList) piece->DestroyTeachingFinger();
    CheckIfTeachingFingerShouldBeShown();
}

void PuzzleContainerController::SetYouHaveText(int currentAmount) {
    youHaveText->SetText(Progress{currentAmount, _puzzleConfig->amountOfPieces()}.Text());
}

void PuzzleContainerController::AddUnlockedPiece() {
    SetYouHaveText(++_discoveredPiecesAmount);
    CheckIfPuzzleIsComplete();
}

void PuzzleContainerController::CheckIfPuzzleIsComplete() {
    // With 9 pieces and 8 discovered, the next tap makes 9 and completes the puzzle.
    if (_discoveredPiecesAmount >= _puzzleConfig->amountOfPieces()) DisplayPuzzleAsCompleted(true);
}

void PuzzleContainerController::DisplayPuzzleAsCompleted(bool completedJustNow) {
    puzzlePiecesGrid->DestroyChildren();
    // The list is cleared along with the nodes, so that no later refresh reaches a destroyed
    // cover.
    _piecesList.clear();
    _illustrationController->EnableAnimation(true, completedJustNow);
    LocalizeMe::Bind(titleText->GetNode(), _puzzleConfig->completeDescription);
    completedCanvasGO->SetActive(true);
    if (completedJustNow) _parentController->CheckIfPuzzleIsCompleted(_puzzleConfig->id);
}

void PuzzleContainerController::CheckIfTeachingFingerShouldBeShown() {
    // Each call starts the wait afresh. With 3.1 seconds, a reveal at second 2 moves the finger to
    // second 5.1.
    StopAllRoutines();
    if (_piecesList.empty() || !IsRunning()) return;
    After(showTeachingFingerAfter, [this] { ShowTeachingFinger(); });
}

void PuzzleContainerController::ShowTeachingFinger() {
    for (const Ref<PuzzlePieceController> piece : _piecesList) {
        // The first waiting cover gets the finger and the search ends, so one call points at one
        // piece at most.
        if (piece->IsRunning() && piece->GetState() == PuzzlePieceState::READY_TO_DISCOVER)
            return piece->InstantiateTeachingFinger();
    }
}
