#pragma once

#include "platform/purchases.h"

// Tells the attribution service of a paid purchase, unless the player has refused that or the receipt is unreadable.
void ReportPurchase(const platform::Purchase& purchase);
