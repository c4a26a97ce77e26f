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
    machineId = id;
    Init(static_cast<int>(Toy::GetAllToysThatAppearInMachine(id).size()),
         ToyManager::Instance()->GetOwnedToysThatAppearInTheMachine(id));
}

void PopupCollectionContentController::Init(int totalToysAmount, int ownedToysAmount) {
    const ToyManager& toys = *ToyManager::Instance();
    regularToys_ = {ownedToysAmount, totalToysAmount};
    checklistToys_ = {toys.GetOwnedChecklistToysThatAppearInTheMachine(machineId),
                      static_cast<int>(toys.GetAllChecklistToys(machineId).size())};
    amountOfPages = PagesFor(totalToysAmount);
    ShowAvailablePages();
    ShowPageToys(1);
}

void PopupCollectionContentController::ShowAvailablePages() {
    pageButtonsContainer->DestroyChildren();
    pageButtonControllers.clear();
    const int checklistPages = PagesFor(checklistToys_.total);
    for (int page = 1; page <= amountOfPages + checklistPages; ++page)
        pageButtonControllers.emplace_back(GeneratePageElement(page, IsChecklistPage(page) && checklistPages > 1));
}

PageButtonController& PopupCollectionContentController::GeneratePageElement(int pageNumber, bool showChecklistNum) {
    PageButtonController& button = *pageNumberPrefab.Instantiate<PageButtonController>(*pageButtonsContainer);
    button.GetNode().SetName(fmt::format("Page{}", pageNumber));
    button.SetPageNum(pageNumber);
    button.SetChecklistPage(IsChecklistPage(pageNumber));
    button.SetShowChecklistPageNum(showChecklistNum);
    if (showChecklistNum && button.checklistPageText)
        button.checklistPageText->SetText(std::to_string(pageNumber - amountOfPages));
    button.onTapAction = OwnedBy(*this, [this](int page) { ShowPageToys(page); });
    return button;
}

void PopupCollectionContentController::ShowPageToys(int pagePressed) {
    currentPage = pagePressed;
    for (const Ref<PageButtonController> button : pageButtonControllers)
        button->SetSelected(button->pageNum() == currentPage);
    collectionController->ShowToysInRange(toysPerPage() * (currentPage - 1), toysPerPage(), machineId);
    SetAmountOfToysByPage(currentPage);
    UpdateShelfDisplay();
}

void PopupCollectionContentController::SetAmountOfToysByPage(int pageNumber) {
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
    if (open.empty() || open.back().Get() != this) return;
    if (direction == Direction::RIGHT && currentPage < amountOfPages) ShowPageToys(currentPage + 1);
    if (direction == Direction::LEFT && currentPage > 1) ShowPageToys(currentPage - 1);
}

void PopupCollectionContentController::ToggleVisibility() {
    PopupBaseController::ToggleVisibility();
    if (onToggleAction) onToggleAction(visible);
    if (tcpnc) visible ? tcpnc->HideIndicator() : tcpnc->Init();
}

void PopupCollectionContentController::HidePopup() {
    if (visible) ToggleVisibility();
}
