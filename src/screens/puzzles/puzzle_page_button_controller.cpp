/*
 * Keeps a page button's mark in step with one puzzle, first from the player's record and then from
 * the granted and seen events.
 */
#include "screens/puzzles/puzzle_page_button_controller.h"

#include "foundation/player/player_manager.h"

void PuzzlePageButtonController::Follow(const std::string& puzzleId) {
    PlayerManager& player = *PlayerManager::Instance();
    if (player.AreAnyUnseenPuzzlePieceInPuzzle(puzzleId)) ShowNewContent();
    player.OnNewPuzzlePieceGranted.Subscribe(*this, [this, puzzleId](const std::string& changed, int) {
        if (changed == puzzleId) ShowNewContent();
    });
    player.OnPuzzlePieceMarkedAsSeen.Subscribe(*this, [this, puzzleId](const std::string& changed, int) {
        // With two unseen pieces, seeing the first leaves the mark and seeing the second removes
        // it.
        if (changed == puzzleId && !PlayerManager::Instance()->AreAnyUnseenPuzzlePieceInPuzzle(puzzleId))
            HideNewContent();
    });
}
