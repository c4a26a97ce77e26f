#pragma once

#include "engine/prelude.h"
#include "foundation/data/currencies.h"

// Colours a price red while the player cannot pay it.
class NotEnoughCoinsTextTinting : public Component {
public:
    Color notEnoughColor = Color::Hex(0xfe3434);
    Color originalColor = Color::White();
    Ref<Label> textToTint;  // The label on this node unless set.
    Currencies currencyToCheck = Currencies::COIN;

    int requiredCoins() const { return requiredCoins_; }
    void SetRequiredCoins(int price);
    void UpdateColor();

    void OnEnable() override;
    void OnDisable() override;

private:
    int requiredCoins_ = 0;
};
