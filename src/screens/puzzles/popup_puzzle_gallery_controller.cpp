/*
 * Shows a machine's puzzles as pages on a horizontal strip, which slides sideways to bring the
 * chosen one into view. Init builds the pages when the machine changes and otherwise just
 * refreshes; buttons and swipes go through _ShowPagePuzzle, which moves the strip, and
 * SettleOnPage leaves a single panel active. Pages count from 1 while both lists count from 0, and
 * the lists grow together, so a page and its button share an index.
 */
#include "screens/puzzles/popup_puzzle_gallery_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/data/rows/machines.h"
#include "foundation/data/rows/puzzles.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "progression/rewards/reward_manager.h"
#include "screens/puzzles/puzzle_container_controller.h"
#include "screens/puzzles/puzzle_page_button_controller.h"
#include "services/audio/audio_manager.h"
#include "ui/badges/notification_button_manager.h"
#include "ui/popups/popup_manager.h"

void PopupPuzzleGalleryController::ShowCurrentPuzzle() {
    const auto gallery = PopupManager::Find<PopupPuzzleGalleryController>(kName);
    if (!gallery) return;
    PlayerManager& player = *PlayerManager::Instance();
    const std::string machineId = player.GetCurrentMachine();
    // The index counts from 0 and pages from 1, so the first puzzle gives page 1. Init comes
    // before ShowPopup, which needs the pages to decide on swiping.
    gallery->Init(machineId, PuzzleConfig::GetPuzzleIndexInMachine(machineId, player.GetCurrentPuzzleId()) + 1);
    gallery->ShowPopup();
}

void PopupPuzzleGalleryController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        // Does nothing if an earlier Init has already chosen a machine.
        if (_currentMachineId.empty()) Init(PlayerManager::Instance()->GetCurrentMachine(), kKeepPage);
    });
}

void PopupPuzzleGalleryController::Init(const std::string& currentMachine, int selectedPageNumber) {
    const int page = selectedPageNumber == kKeepPage ? _selectedPageNumber : selectedPageNumber;
    if (currentMachine == _currentMachineId) return RefreshSelectedPuzzle(page);

    BuildPages(currentMachine);
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs when the machine has
    // no puzzles. With 4 pages, a request for 9 gives 4.
    _selectedPageNumber = std::clamp(page, 1, std::max(1, PageCount()));
    if (PageCount() == 0) return;
    SelectPageButton(_selectedPageNumber);
    // Placed without a slide: _ShowPagePuzzle would return at once, the page being selected
    // already.
    SettleOnPage(_selectedPageNumber);
}

void PopupPuzzleGalleryController::BuildPages(const std::string& machineId) {
    // A slide still running would go on to use pages that are destroyed below.
    pageChange_.Kill();
    puzzlesContainer->DestroyChildren();
    pagesContainer->DestroyChildren();
    _puzzleContainersList.clear();
    _pageButtonsList.clear();
    _currentMachineId = machineId;

    for (const PuzzleConfig* puzzle : Machine::GetPuzzlesByMachine(machineId)) {
        const auto page =
            Template(puzzle->puzzleContainerPrefab).Instantiate<PuzzleContainerController>(*puzzlesContainer);
        _puzzleContainersList.push_back(page);
        // The page is in the list by now, so PageCount is its own number. With pages 1000 wide,
        // the third sits at 2000 and the strip shows it by moving to -2000.
        page->GetNode().SetX(-StripPositionOf(PageCount()));
        page->Init(*puzzle, *this);

        const auto button =
            Template(PuzzlePageButtonController::kPrefab).Instantiate<PuzzlePageButtonController>(*pagesContainer);
        _pageButtonsList.emplace_back(button);
        button->GetNode().SetName(fmt::format("Page{}", PageCount()));
        button->SetPageNum(PageCount());
        button->Follow(puzzle->id);
        button->onTapAction = OwnedBy(*this, [this](int pressed) { _ShowPagePuzzle(pressed); });
    }
}

float PopupPuzzleGalleryController::StripPositionOf(int page) const {
    // Multiplies by this page's own width, so the pages must be equally wide to line up.
    return static_cast<float>(1 - page) * _puzzleContainersList[page - 1]->GetNode().Size().x;
}

void PopupPuzzleGalleryController::ShowPopup() {
    PopupBaseController::ShowPopup();
    EnableSwipeDetection(enableSwipe);
    RefreshSelectedPuzzle(_selectedPageNumber);
}

void PopupPuzzleGalleryController::HidePopup() {
    PopupBaseController::HidePopup();
    // Brings an unfinished slide to its end, so the strip is not left between two pages.
    pageChange_.Complete();
    EnableSwipeDetection(false);
    if (!PlayerManager::Instance()->AreAnyUnseenPuzzlePieceInMachine())
        NotificationButtonManager::Instance()->RemoveNotify(NotifyButtons::NEW_PUZZLE_PIECE);
    puzzleCompletedVFXGO->SetActive(false);
}

void PopupPuzzleGalleryController::RefreshSelectedPuzzle(int thePage) {
    if (PageCount() == 0) return;
    const int page = std::clamp(thePage, 1, PageCount());
    // Needed even if this page is already open, since _ShowPagePuzzle then returns without
    // refreshing.
    _puzzleContainersList[page - 1]->RefreshAllPuzzlePiecesState();
    _ShowPagePuzzle(page);
}

void PopupPuzzleGalleryController::_ShowPagePuzzle(int pagePressed) {
    // Swipes at either end ask for page 0 or one past the last, and are dropped here. So is a
    // request during a slide, which keeps _selectedPageNumber fixed until OnComplete uses it.
    if (pagePressed < 1 || pagePressed > PageCount() || pagePressed == _selectedPageNumber || pageChange_.IsActive())
        return;
    _selectedPageNumber = pagePressed;
    SelectPageButton(pagePressed);
    // SettleOnPage switched this panel off, and it has to be visible while it slides in.
    _puzzleContainersList[pagePressed - 1]->wholePanelGO->SetActive(true);
    pageChange_ = tween::MoveX(*puzzlesContainer, StripPositionOf(pagePressed), changePageDuration)
                      .SetEase(changePageEase)
                      .OnComplete(*this, [this] { SettleOnPage(_selectedPageNumber); });
}

void PopupPuzzleGalleryController::SelectPageButton(int page) {
    for (const Ref<PageButtonController> button : _pageButtonsList) button->SetSelected(button->pageNum() == page);
    _pageButtonsList[page - 1]->HideNewContent();
}

void PopupPuzzleGalleryController::SettleOnPage(int page) {
    puzzlesContainer->SetX(StripPositionOf(page));
    const Ref<PuzzleContainerController> shown = _puzzleContainersList[page - 1];
    for (const Ref<PuzzleContainerController> container : _puzzleContainersList) {
        container->wholePanelGO->SetActive(container == shown);
        container->RefreshAllPuzzlePiecesState();
    }
    shown->CheckIfTeachingFingerShouldBeShown();
}

void PopupPuzzleGalleryController::EnableSwipeDetection(bool shouldEnable) {
    // Dropping the old subscription first keeps repeated calls from adding a second one.
    swipeDetector->OnSwipeEvent.Unsubscribe(*this);
    swipeDetector->detectionEnabled = shouldEnable && PageCount() > 1;
    if (swipeDetector->detectionEnabled)
        swipeDetector->OnSwipeEvent.Subscribe(*this, &PopupPuzzleGalleryController::OnSwipe);
}

void PopupPuzzleGalleryController::OnSwipe(SwipeDetectorController::Direction direction) {
    if (direction == SwipeDetectorController::Direction::LEFT) _ShowPagePuzzle(_selectedPageNumber + 1);
    if (direction == SwipeDetectorController::Direction::RIGHT) _ShowPagePuzzle(_selectedPageNumber - 1);
}

void PopupPuzzleGalleryController::CheckIfPuzzleIsCompleted(const std::string& puzzleId) {
    if (!PlayerManager::Instance()->IsPuzzleCompleted(puzzleId)) return;
    PlaySound("puzzle-win");
    puzzleCompletedVFXGO->SetActive(true);
    // Starts the animator over, so the effect plays from its beginning for a further puzzle too.
    puzzleCompletedVFXAnimator->Rebind();
    puzzleCompletedVFXAnimator->StartRoutine(HideEffectWhenOver());
}

Routine PopupPuzzleGalleryController::HideEffectWhenOver() {
    co_await Until([this] { return !Utils::IsAnimatorPlaying(*puzzleCompletedVFXAnimator); });
    puzzleCompletedVFXGO->SetActive(false);
}

void PopupPuzzleGalleryController::DEBUG_GivePuzzlePiece() {
    RewardManager::Instance()->RewardPuzzlePieceToPlayer();
}

void PopupPuzzleGalleryController::DEBUG_ResetPuzzles() {
    PlayerManager::Instance()->DEBUG_ResetAllPuzzles();
    // Without this, Init would take the machine as unchanged and keep the old pages.
    _currentMachineId.clear();
    Init(PlayerManager::Instance()->GetCurrentMachine(), kKeepPage);
    ShowPopup();
}
