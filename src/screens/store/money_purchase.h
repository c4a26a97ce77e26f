#pragma once

#include <functional>
#include <string>

// Buys a product with real money, with the screen blocked until the store answers or turns out to be unable to.
// `onResult` hands over the goods, so it must do that even if the screen that asked is gone by then.
void BuyWithMoney(const std::string& productId, std::function<void(bool paid)> onResult);

// For a buy button: the product's price, or word that the store cannot be reached.
std::string MoneyPriceText(const std::string& productId);
