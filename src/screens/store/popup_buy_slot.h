#pragma once

#include <functional>
#include <string>

#include "foundation/data/currencies.h"
#include "screens/store/popup_with_price.h"

// The popup that sells one more hatching slot.
class PopupBuySlot : public PopupWithPrice {
public:
    static constexpr char kName[] = "PopupBuySlot";

    struct Barter {
        std::string mainDescription;  // Already localised.
        int cost = 0;
        Currencies currency = Currencies::GEM;
        std::function<void()> onPayButtonTap;
    };

    void Init(Barter barter);
    void BuySlot();  // Runs the pay action once; a second tap does nothing.

    Ref<Label> descriptionText;

private:
    std::function<void()> onPayButtonTap;
};
