#pragma once

#include "ui/popups/popup_base_controller.h"

struct IAP;

// The store: gem packs for money, coin packs for gems, and the way to the offer wall.
class PopupStoreController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupStore";

    // Adds the product's row to the list that it belongs in, if there is one.
    void AddItem(const IAP& item);
    void ClearPremiumContentItems();

    void ShowPremiumStore() { GoingOnline(true); }
    void HidePremiumStore() { GoingOnline(false); }
    void GoingOnline(bool online);
    // Shows the real-money part exactly when money can be taken.
    void MatchPurchaseService();

    void ShowGemReceivedPopup(int newAmount, int oldAmount, bool enableSound);
    void ButtonOnline();
    void OpenOfferWallPopUp();

    void ToggleVisibility() override;
    void ShowPopup() override;

    Ref<Node> CoinContent;
    Ref<Node> GemContent;
    Ref<Node> GemSpecialContent;
    Ref<Node> GemStore;
    Ref<Node> FreeGems;
    Ref<Node> ShowNoConnectionToInternet;

    const IAP* storeItemBought = nullptr;  // The real-money row whose purchase is under way.

private:
    Ref<Node> ListFor(const IAP& item) const;
};
