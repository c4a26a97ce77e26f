#pragma once

// What other features ask of the coin popup.

// Withholds the popup's video bonus for that long from now, so that offers do not follow each other too closely.
void WithholdCoinBonusFor(float seconds);
// Shows coins that the player has been given already.
void ShowGrantedCoins(int amount);
