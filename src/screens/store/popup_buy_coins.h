/*
 * Declares a price popup that Init fills for one exchange and BuyCoins then carries out.
 */
#pragma once

#include "foundation/data/currencies.h"
#include "screens/store/popup_with_price.h"

struct IAP;

// Asks before gems are exchanged for coins.
class PopupBuyCoins : public PopupWithPrice {
public:
    static constexpr char kName[] = "PopupBuyCoins";

    void Init(const IAP& exchange);
    void BuyCoins();

    Ref<Label> fromAmountText;
    Ref<Label> fromText;
    Ref<Image> fromImage;
    Ref<Label> toAmountText;
    Ref<Label> toText;
    Ref<Image> toImage;
    Ref<Label> descriptionBuyText;

private:
    // Not owned: the row given to Init must outlive its use here.
    const IAP* item = nullptr;
};
