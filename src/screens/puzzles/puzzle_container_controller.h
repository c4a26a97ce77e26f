#pragma once

#include <vector>

#include "engine/prelude.h"

class PopupPuzzleGalleryController;
class PuzzleIllustrationController;
class PuzzlePieceController;
struct PuzzleConfig;

// One page of the gallery: a picture under a grid of covers.
class PuzzleContainerController : public Component {
public:
    static constexpr const char* kPiecePrefab = "Puzzle/PuzzlePiece";

    void Init(const PuzzleConfig& puzzleConfig, PopupPuzzleGalleryController& parentController);
    void RefreshAllPuzzlePiecesState();
    void RefreshOnePuzzlePieceState(int theIndex);
    void SetYouHaveText(int currentAmount);
    void AddUnlockedPiece();
    void CheckIfPuzzleIsComplete();
    void DisplayPuzzleAsCompleted(bool completedJustNow);
    // Points at a piece that waits for its tap, if the player has not found one after a while.
    void CheckIfTeachingFingerShouldBeShown();

    Ref<Label> titleText;
    Ref<Label> worldTitle;
    Ref<Node> puzzleIlustrationContainer;
    Ref<Node> puzzlePiecesGrid;  // Has a grid layout.
    Ref<Label> youHaveText;
    Ref<Node> completedCanvasGO;
    Ref<Node> wholePanelGO;
    float showTeachingFingerAfter = 3.1f;

    void OnEnable() override { CheckIfTeachingFingerShouldBeShown(); }

private:
    void LayPieces();
    void OnPieceRevealed(int index);
    void ShowTeachingFinger();

    const PuzzleConfig* _puzzleConfig = nullptr;
    int _discoveredPiecesAmount = 0;
    std::vector<Ref<PuzzlePieceController>> _piecesList;  // Empty once the puzzle is complete.
    Ref<PuzzleIllustrationController> _illustrationController;
    Ref<PopupPuzzleGalleryController> _parentController;
};
