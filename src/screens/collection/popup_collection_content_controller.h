#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/progress.h"
#include "ui/popups/popup_base_controller.h"
#include "ui/widgets/swipe_detector_controller.h"

class CollectionController;
class PageButtonController;
class ToyCoinsPrizeNotificationController;
struct Machine;

// A world's toys, page by page. The pages after the regular ones hold its checklist toys.
class PopupCollectionContentController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupCollectionContent";

    // Both begin again on page 1. An empty id is the world on display.
    void Init(const std::string& _machineId);
    void Init(int totalToysAmount, int ownedToysAmount);

    void ShowPageToys(int pagePressed);  // Pages count from 1.
    void swipeDirection(SwipeDetectorController::Direction direction);
    bool IsChecklistPage(int pageNum) const { return amountOfPages < pageNum; }
    int toysPerPage() const { return rows * toysPerRow; }

    void ToggleVisibility() override;
    void HidePopup() override;
    void SetOnToggleAction(std::function<void(bool)> action) { onToggleAction = std::move(action); }
    void CreateShelf(const Machine& /*currentMachine*/) { UpdateShelfDisplay(); }
    void CheckForFreeCoins() {}

    Ref<Label> amountOfItems;
    int rows = 5;
    int toysPerRow = 4;
    Ref<Node> pageButtonsContainer;
    Template pageNumberPrefab;
    Ref<CollectionController> collectionController;
    Ref<ToyCoinsPrizeNotificationController> tcpnc;  // Optional: the free-coins mark, which a look clears.
    Ref<Node> collectionTxt, checklistTxt;
    // With the world, and the count of the kind of page that is shown.
    Event<const std::string&, Progress> OnPageShown;

    void OnStart() override;

private:
    int PagesFor(int toys) const { return (toys + toysPerPage() - 1) / toysPerPage(); }
    // The buttons of `count` regular pages after `pageFrom`, and then the checklist's.
    void ShowAvailablePages(int pageFrom, int count, int selectedOne);
    PageButtonController& GeneratePageElement(int pageNumber, bool isSelectedPage, bool isChecklistPage,
                                              bool showChecklistNum);
    void HandleSelectedPageElements(PageButtonController& pbc, bool isSelected);
    void _ShowPageToys(int pagePressed) { ShowPageToys(pagePressed); }
    void SetAmountOfToysByPage(int pageNumber);
    void UpdateShelfDisplay();

    std::string machineId;
    Progress regularToys_;
    Progress checklistToys_;
    int amountOfPages = 0;  // Without the checklist's.
    int currentPage = 1;
    std::vector<Ref<PageButtonController>> pageButtonControllers;
    Ref<PageButtonController> previousSelectedPageButton;
    std::function<void(bool)> onToggleAction;
};
