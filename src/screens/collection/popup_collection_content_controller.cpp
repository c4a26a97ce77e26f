/*
 * Shows a world in three steps: one Init counts its toys, the other builds a button for each page,
 * and ShowPageToys fills the grid, the count and the headings. Taps and swipes lead back to
 * ShowPageToys. Page numbers tie the state together: the button of page n is at index n - 1, and
 * pages beyond amountOfPages belong to the checklist.
 */
#include "screens/collection/popup_collection_content_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "progression/catalogs/toy_manager.h"
#include "screens/ads/toy_coins_prize_notification_controller.h"
#include "screens/collection/collection_controller.h"
#include "screens/collection/page_button_controller.h"
#include "ui/popups/popup_manager.h"

void PopupCollectionContentController::OnStart() {
    InitializationManager::WhenReady(*this, [this] { Init({}); });
}

void PopupCollectionContentController::Init(const std::string& _machineId) {
    const std::string id = _machineId.empty() ? PlayerManager::Instance()->GetCurrentMachineToDisplay() : _machineId;
    engine::log::Info("{} {}", machineId, id);
    // This must be set before the other Init runs, which uses it to count the checklist toys and
    // fill the grid.
    machineId = id;
    Init(static_cast<int>(Toy::GetAllToysThatAppearInMachine(id).size()),
         ToyManager::Instance()->GetOwnedToysThatAppearInTheMachine(id));
}

void PopupCollectionContentController::Init(int totalToysAmount, int ownedToysAmount) {
    const ToyManager& toys = *ToyManager::Instance();
    regularToys_ = {ownedToysAmount, totalToysAmount};
    checklistToys_ = {toys.GetOwnedChecklistToysThatAppearInTheMachine(machineId),
                      static_cast<int>(toys.GetAllChecklistToys(machineId).size())};
    // Rounds up: at 20 toys a page, 45 toys give (45 + 19) / 20 = 3 pages, 40 give 2 and none give
    // 0.
    amountOfPages = PagesFor(totalToysAmount);
    // Nodes and list are emptied together; a leftover entry would shift each new button away from
    // its page's index.
    pageButtonsContainer->DestroyChildren();
    pageButtonControllers.clear();
    ShowAvailablePages(0, amountOfPages, 1);
    ShowPageToys(1);
}

void PopupCollectionContentController::ShowAvailablePages(int pageFrom, int count, int selectedOne) {
    const int lastRegular = pageFrom + count;
    const int checklistPages = PagesFor(checklistToys_.total);
    // With 3 regular and 2 checklist pages this makes buttons 1 to 5, of which 4 and 5 are the
    // checklist's.
    for (int page = pageFrom + 1; page <= lastRegular + checklistPages; ++page) {
        const bool isChecklist = page > lastRegular;
        GeneratePageElement(page, page == selectedOne, isChecklist, isChecklist && checklistPages > 1);
    }
}

PageButtonController& PopupCollectionContentController::GeneratePageElement(int pageNumber, bool isSelectedPage,
                                                                            bool isChecklistPage,
                                                                            bool showChecklistNum) {
    PageButtonController& button = *pageNumberPrefab.Instantiate<PageButtonController>(*pageButtonsContainer);
    button.GetNode().SetName(fmt::format("Page{}", pageNumber));
    button.SetPageNum(pageNumber);
    HandleSelectedPageElements(button, isSelectedPage);
    button.SetChecklistPage(isChecklistPage);
    button.SetShowChecklistPageNum(showChecklistNum);
    // The checklist numbers its own pages from 1, so page 5 after 3 regular pages reads 2. A
    // single checklist page gets no number.
    if (showChecklistNum && button.checklistPageText)
        button.checklistPageText->SetText(std::to_string(pageNumber - amountOfPages));
    button.onTapAction = OwnedBy(*this, [this](int page) { _ShowPageToys(page); });
    pageButtonControllers.emplace_back(button);
    return button;
}

void PopupCollectionContentController::HandleSelectedPageElements(PageButtonController& pbc, bool isSelected) {
    if (isSelected) {
        // If the same button is selected again, it is switched off here and on again below, so it
        // still ends up selected.
        if (previousSelectedPageButton) previousSelectedPageButton->SetSelected(false);
        previousSelectedPageButton = pbc;
    }
    pbc.SetSelected(isSelected);
}

void PopupCollectionContentController::ShowPageToys(int pagePressed) {
    currentPage = pagePressed;
    // A world without toys has no button even for page 1, yet the grid is still filled, with empty
    // slots.
    if (currentPage >= 1 && currentPage <= std::ssize(pageButtonControllers))
        HandleSelectedPageElements(*pageButtonControllers[currentPage - 1], true);
    // At 20 toys a page, page 3 starts at toy 20 * 2 = 40, counted from 0.
    collectionController->ShowToysInRange(toysPerPage() * (currentPage - 1), toysPerPage(), machineId);
    SetAmountOfToysByPage(currentPage);
    UpdateShelfDisplay();
}

void PopupCollectionContentController::SetAmountOfToysByPage(int pageNumber) {
    // For a page without a button the old count stays and OnPageShown is not raised.
    if (std::ssize(pageButtonControllers) < pageNumber) return;
    const Progress count = IsChecklistPage(pageNumber) ? checklistToys_ : regularToys_;
    amountOfItems->SetText(count.Text());
    OnPageShown.Raise(machineId, count);
}

void PopupCollectionContentController::UpdateShelfDisplay() {
    collectionTxt->SetActive(!IsChecklistPage(currentPage));
    checklistTxt->SetActive(IsChecklistPage(currentPage));
}

void PopupCollectionContentController::swipeDirection(SwipeDetectorController::Direction direction) {
    using Direction = SwipeDetectorController::Direction;
    const auto open = PopupManager::Instance()->OpenPopups();
    // Only the last of the open popups answers a swipe, so a toy's card above the collection does
    // not let pages turn beneath it.
    if (open.empty() || open.back().Get() != this) return;
    // Swiping forward ends at the last regular page. Checklist pages are opened by their buttons,
    // and a swipe back works from there too.
    if (direction == Direction::RIGHT && currentPage < amountOfPages) ShowPageToys(currentPage + 1);
    if (direction == Direction::LEFT && currentPage > 1) ShowPageToys(currentPage - 1);
}

void PopupCollectionContentController::ToggleVisibility() {
    PopupBaseController::ToggleVisibility();
    if (onToggleAction) onToggleAction(visible);
    // Read after the base's toggle, visible holds the new state: opening clears the mark, and
    // closing starts the wait for the next coins.
    if (tcpnc) visible ? tcpnc->HideIndicator() : tcpnc->Init();
}

void PopupCollectionContentController::HidePopup() {
    // Going through ToggleVisibility lets a close run the toggle action and the mark's countdown
    // as well. Without the check, hiding a closed popup would open it.
    if (visible) ToggleVisibility();
}
