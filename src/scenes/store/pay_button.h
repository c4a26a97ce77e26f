#pragma once

#include "scenes/theme/theme.h"
#include "screens/store/popup_with_price.h"

// Gives the popup its "Buy" button, with the price and both currency icons wired.
theme::ButtonParts BuildPayButton(PopupWithPrice& popup, Node& panel, const char* captionKey);
