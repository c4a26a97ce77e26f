#pragma once

#include "foundation/data/currencies.h"
#include "ui/popups/popup_base_controller.h"

class NotEnoughCoinsTextTinting;
struct IAP;

// Asks before gems are exchanged for coins.
class PopupBuyCoins : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupBuyCoins";

    void Init(const IAP& exchange);
    void BuyCoins();
    void DisplayProperCurrencyInPayButton(Currencies currency);

    Ref<Label> fromAmountText;
    Ref<Label> fromText;
    Ref<Image> fromImage;
    Ref<Label> toAmountText;
    Ref<Label> toText;
    Ref<Image> toImage;
    Ref<Label> descriptionBuyText;
    Ref<Label> priceButtonText;
    Ref<Node> coinImage;
    Ref<Node> gemImage;
    Ref<NotEnoughCoinsTextTinting> costTextTinter;  // Optional.

private:
    const IAP* item = nullptr;
};
