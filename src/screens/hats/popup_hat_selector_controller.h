#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/popups/popup_base_controller.h"
#include "ui/widgets/swipe_detector_controller.h"

class HatCollectionController;
class HatGachaController;
class NotEnoughCoinsTextTinting;
class PageButtonController;
struct Hat;

// The hat shelf: pages of hats to look at, buy and wear. Page 0 is the gacha.
class PopupHatSelectorController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupHatSelector";
    static constexpr int kGachaPage = 0;

    // Turns to that hat, or to the worn one for an empty id.
    void Init(const std::string& hatToDisplay = {});
    void ShowPageItems(int page);
    void ShowSelectedHat(const std::string& hatId);
    void SelectHatWithId(const std::string& hatId);
    // The count of owned hats, and the marks on pages with hats that the player has not seen.
    void ShowPageIndicators();
    void ShowHatMachineGacha() { ShowPageItems(kGachaPage); }
    void HatStoreOpen();
    void OnSwipeEvent(SwipeDetectorController::Direction direction);

    void OnEquipNowTap();
    void BuySelectedHat();
    void GrantHat(const std::string& hatId);
    void GrantHatToPlayer(const std::string& hatId);
    void DEBUG_GiveHat();
    void ClearAllHats() {}

    void ToggleVisibility() override;  // Does nothing while the gacha spins.
    void HidePopup() override;         // Cuts a spin short, and shows its hat.
    void OnCreate() override;

    int rows = 3;
    int itemsPerRow = 4;
    Ref<Node> pageButtonsContainer;
    Template pageNumberPrefab;
    Ref<HatCollectionController> collectionController;
    Ref<Node> HatSelector;
    Ref<Node> HatGacha;
    Ref<HatGachaController> hgcontroller;
    Ref<SwipeDetectorController> swipeDetectorController;
    Ref<Label> amountOfItems;

    // The selected hat.
    Ref<Node> selectedHatContent;
    Ref<Image> hatContainer;
    Ref<Label> hatName;
    Ref<Label> hatDescription;
    Ref<Node> unlockHintContainer;
    Ref<Label> unlockHintText;
    Ref<Node> buyNowButton;
    Ref<Label> buyNowButtonPrice;
    Ref<Image> buyNowButtonCurrency;
    Ref<Node> buyButtonFree;
    Ref<Node> buyButtonPayed;
    Ref<NotEnoughCoinsTextTinting> notEnoughCurrencyController;
    Ref<Node> buyNowButtonWithRealMoneyButton;
    Ref<Label> buyNowWithRealMoneyButtonPrice;
    Ref<Node> buyNowButtonDownloadButton;
    Ref<Label> buyNowWithDownloadButtonPrice;
    Ref<Node> equipNowButton;
    Ref<Node> equippedContainer;

private:
    int itemsPerPage() const { return rows * itemsPerRow; }
    int PageOf(const std::string& hatId) const;  // 0 for a hat that is not on the shelf.
    void ShowAvailablePages();
    void AddPage(int page);
    void HandleSelectedPageElements();
    void HatGachaAction();
    void ChangePageWithHat(const std::string& hatId);
    void AnimateContent();
    void RefreshSelectedHat();
    void RefreshSelectedHatInfo(const Hat& hat);
    void RefreshBuyAndEquipButton(const Hat& hat);
    void BuyWithCurrency(const Hat& hat);

    int amountOfPages = 0;
    int currentPage = 1;
    std::vector<Ref<PageButtonController>> pageButtonControllers;  // By page.
    std::string currentDisplayedHatId;
};
