/*
 * Declares a store row that is bound to one product by Init and starts its purchase on BuyItem.
 */
#pragma once

#include "engine/prelude.h"

class PopupStoreController;
struct IAP;

// One product of the store.
class StoreItemController : public Component {
public:
    void Init(const IAP& product, PopupStoreController& store);
    void BuyItem();

    void OnEnable() override { RefreshPrice(); }

    Ref<Image> currencyImage;
    Ref<Label> currencyValue;
    Ref<Label> currencyType;
    Ref<Label> buyButtonText;

private:
    void RefreshPrice();

    // Not owned, and null until Init.
    const IAP* item = nullptr;
    Ref<PopupStoreController> popupStore;
};
