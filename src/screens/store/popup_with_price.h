#pragma once

#include "foundation/data/currencies.h"
#include "ui/popups/popup_base_controller.h"

class NotEnoughCoinsTextTinting;

// A popup whose pay button shows a price in coins or gems.
class PopupWithPrice : public PopupBaseController {
public:
    // Any other currency leaves the icons as they are.
    void DisplayProperCurrencyInPayButton(Currencies currency);

    Ref<Label> priceButtonText;
    Ref<NotEnoughCoinsTextTinting> costTextTinter;  // Optional.
    Ref<Node> gemImage;
    Ref<Node> coinImage;

protected:
    void ShowPrice(int amount, Currencies currency);
};
