#pragma once

#include "engine/prelude.h"
#include "foundation/data/rows/collectibles.h"
#include "foundation/data/rows/economy.h"
#include "ui/util/util.h"

// Writes a hat's price in coins or gems, beside that currency's picture.
inline void ShowHatPrice(const Hat& hat, Label& amount, Image& icon) {
    const Currency* currency = Currency::GetCurrency(Util::CurrencyWithId(hat.buyCurrency));
    icon.sprite = currency ? Sprite(currency->assetPath) : Sprite();
    amount.SetText(std::to_string(hat.buyPrice));
}
