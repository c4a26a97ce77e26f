#pragma once

#include <string>
#include <vector>

#include "ui/popups/popup_base_controller.h"
#include "ui/widgets/swipe_detector_controller.h"

class PageButtonController;
class PuzzleContainerController;

// "PopupPuzzleGallery": a world's puzzles side by side, one a page.
class PopupPuzzleGalleryController : public PopupBaseController {
public:
    static constexpr const char* kName = "PopupPuzzleGallery";
    static constexpr int kKeepPage = -1;

    // Shows the scene's gallery, if it has one, on the puzzle that the player is collecting.
    static void ShowCurrentPuzzle();

    void Init(const std::string& currentMachine, int selectedPageNumber);  // Pages count from 1.
    void ShowPopup() override;
    void HidePopup() override;

    void RefreshSelectedPuzzle(int thePage);
    void _ShowPagePuzzle(int pagePressed);
    void EnableSwipeDetection(bool shouldEnable);
    // Celebrates if the player's record agrees that the puzzle is complete.
    void CheckIfPuzzleIsCompleted(const std::string& puzzleId);

    void DEBUG_GivePuzzlePiece();
    void DEBUG_ResetPuzzles();

    Ref<Node> puzzlesContainer;  // The strip of pages; at x = 0 it shows the first.
    Ref<Node> pagesContainer;
    float changePageDuration = 0.15f;
    Ease changePageEase = Ease::InOutElastic;
    Ref<SwipeDetectorController> swipeDetector;
    bool enableSwipe = true;
    Ref<Node> puzzleCompletedVFXGO;
    Ref<Animator> puzzleCompletedVFXAnimator;

    void OnStart() override;

private:
    int PageCount() const { return static_cast<int>(_puzzleContainersList.size()); }
    float StripPositionOf(int page) const;
    void BuildPages(const std::string& machineId);
    void SelectPageButton(int page);
    void SettleOnPage(int page);
    void OnSwipe(SwipeDetectorController::Direction direction);
    Routine HideEffectWhenOver();

    std::string _currentMachineId;
    std::vector<Ref<PuzzleContainerController>> _puzzleContainersList;
    std::vector<Ref<PageButtonController>> _pageButtonsList;
    int _selectedPageNumber = 1;
    Tween pageChange_;
};
