/*
 * Recolours a price label when its price or a balance changes. SetRequiredCoins and both balance
 * events lead to UpdateColor, which compares the price with the balance that currencyToCheck
 * selects. OnEnable also recolours at once, since changes made while disabled were not heard.
 */
#include "ui/widgets/not_enough_coins_text_tinting.h"

#include "foundation/player/player_manager.h"

void NotEnoughCoinsTextTinting::SetRequiredCoins(int price) {
    requiredCoins_ = price;
    UpdateColor();
}

void NotEnoughCoinsTextTinting::UpdateColor() {
    if (!textToTint) textToTint = GetNode().Get<Label>();
    if (!textToTint) return;
    const PlayerManager& player = *PlayerManager::Instance();
    const int balance = currencyToCheck == Currencies::COIN ? player.GetCoins() : player.GetPremiumCurrency();
    // A balance equal to the price is enough: 50 coins against a price of 50 keeps the original
    // colour. Prices in PREMIUM are never tinted.
    const bool tooDear = currencyToCheck != Currencies::PREMIUM && balance < requiredCoins_;
    textToTint->color = tooDear ? notEnoughColor : originalColor;
}

// Hears both balances, since a popup may change the currency while it shows.
void NotEnoughCoinsTextTinting::OnEnable() {
    PlayerManager& player = *PlayerManager::Instance();
    player.OnChangeCoins.Subscribe(*this, &NotEnoughCoinsTextTinting::UpdateColor);
    player.OnChangePremiumCurrency.Subscribe(*this, &NotEnoughCoinsTextTinting::UpdateColor);
    UpdateColor();
}

void NotEnoughCoinsTextTinting::OnDisable() {
    if (const auto player = PlayerManager::Instance()) {
        player->OnChangeCoins.Unsubscribe(*this);
        player->OnChangePremiumCurrency.Unsubscribe(*this);
    }
}
