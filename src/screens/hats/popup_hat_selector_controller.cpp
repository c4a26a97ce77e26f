// The shelf's pages. The selected hat, and getting it, are in popup_hat_selector_offers.cpp.
#include "screens/hats/popup_hat_selector_controller.h"

#include "foundation/player/player_manager.h"
#include "progression/catalogs/hat_manager.h"
#include "screens/collection/page_button_controller.h"
#include "screens/hats/hat_collection_controller.h"
#include "screens/hats/hat_gacha_controller.h"
#include "ui/popups/popup_manager.h"

void PopupHatSelectorController::OnCreate() {
    swipeDetectorController->OnSwipeEvent.Subscribe(*this, &PopupHatSelectorController::OnSwipeEvent);
}

void PopupHatSelectorController::Init(const std::string& hatToDisplay) {
    // ShowPageItems refuses to turn pages during a spin, so a running one is ended before anything
    // else.
    hgcontroller->FinishSpin();
    const int hats = static_cast<int>(HatManager::Instance()->GetAllHats().size());
    // Rounds up: 25 hats at 12 a page give (25 + 11) / 12 = 3 pages.
    amountOfPages = (hats + itemsPerPage() - 1) / itemsPerPage();
    if (pageButtonControllers.empty()) ShowAvailablePages();

    const std::string hatId = hatToDisplay.empty() ? PlayerManager::Instance()->GetCurrentHatId() : hatToDisplay;
    // A hat that is not on the shelf has page 0, which is the gacha, so page 1 is shown for it.
    // ShowSelectedHat comes after, when the right page is already open and need not be built
    // again.
    ShowPageItems(std::max(PageOf(hatId), 1));
    ShowSelectedHat(hatId);
    ShowPageIndicators();
}

void PopupHatSelectorController::ToggleVisibility() {
    if (hgcontroller->IsSpinning()) return;
    visible ? HidePopup() : ShowPopup();
}

void PopupHatSelectorController::HidePopup() {
    PopupBaseController::HidePopup();
    collectionController->ClearAllHatsShown();
    // Comes last, so the hat is presented once the shelf itself has been hidden.
    hgcontroller->FinishSpin();
}

// With 12 hats a page, index 11 gives 11 / 12 + 1 = page 1 and index 12 gives page 2.
int PopupHatSelectorController::PageOf(const std::string& hatId) const {
    const int index = HatManager::Instance()->GetHatIndex(hatId);
    return index < 0 ? 0 : index / itemsPerPage() + 1;
}

void PopupHatSelectorController::ShowAvailablePages() {
    // Starts at the gacha's 0 so that a page's number is also its button's index, which
    // HatStoreOpen and ShowPageIndicators rely on.
    for (int page = kGachaPage; page <= amountOfPages; ++page) AddPage(page);
}

void PopupHatSelectorController::AddPage(int page) {
    const auto button = pageNumberPrefab.Instantiate<PageButtonController>(*pageButtonsContainer);
    const bool isGacha = page == kGachaPage;
    button->GetNode().SetName(isGacha ? "GachaPage" : "Page" + std::to_string(page));
    button->SetPageNum(page);
    button->pageText->GetNode().SetActive(!isGacha);
    button->storeButton->SetActive(isGacha);
    button->onTapAction = OwnedBy(*this, [this](int tapped) { ShowPageItems(tapped); });
    pageButtonControllers.push_back(button);
}

void PopupHatSelectorController::HandleSelectedPageElements() {
    for (const auto& button : pageButtonControllers) button->SetSelected(button->pageNum() == currentPage);
}

// The page must be from 0 to amountOfPages. With 12 hats a page, page 3 shows the hats from index
// 24.
void PopupHatSelectorController::ShowPageItems(int page) {
    if (hgcontroller->IsSpinning()) return;
    currentPage = page;
    HandleSelectedPageElements();
    if (page == kGachaPage) return HatGachaAction();
    collectionController->ShowHatsInRange((page - 1) * itemsPerPage(), itemsPerPage());
    HatGacha->SetActive(false);
    HatSelector->SetActive(true);
}

void PopupHatSelectorController::HatGachaAction() {
    HatSelector->SetActive(false);
    HatGacha->SetActive(true);
    hgcontroller->Init();
}

void PopupHatSelectorController::HatStoreOpen() {
    // Taps the gacha's button for the player. Init must have made the buttons, or at() throws.
    pageButtonControllers.at(kGachaPage)->OnTap();
}

void PopupHatSelectorController::ChangePageWithHat(const std::string& hatId) {
    if (const int page = PageOf(hatId); page > 0 && page != currentPage) ShowPageItems(page);
}

void PopupHatSelectorController::OnSwipeEvent(SwipeDetectorController::Direction direction) {
    using enum SwipeDetectorController::Direction;
    const auto open = PopupManager::Instance()->OpenPopups();
    // Only the topmost popup reacts, so a swipe over a popup that covers the shelf turns no page
    // here.
    if (open.empty() || open.back().Get() != this) return;
    if (direction == RIGHT && currentPage < amountOfPages) ShowPageItems(currentPage + 1);
    if (direction == LEFT && currentPage > kGachaPage) ShowPageItems(currentPage - 1);
}

void PopupHatSelectorController::ShowPageIndicators() {
    const PlayerManager& player = *PlayerManager::Instance();
    amountOfItems->SetText(
        fmt::format("{}/{}", player.GetOwnedHats().size(), HatManager::Instance()->GetAllHats().size()));
    // The marks are all cleared first, then set again for owned hats not yet seen. The bounds
    // below also cover a call made before the buttons exist.
    for (const auto& button : pageButtonControllers) button->HideNewContent();
    for (const std::string& hatId : player.GetOwnedHats()) {
        const int page = PageOf(hatId);
        if (page > 0 && page < std::ssize(pageButtonControllers) && !player.IsHatSeen(hatId))
            pageButtonControllers[page]->ShowNewContent();
    }
}

void PopupHatSelectorController::SelectHatWithId(const std::string& hatId) {
    collectionController->SelectHatWithId(hatId);
}
