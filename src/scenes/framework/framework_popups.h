#pragma once

#include "scenes/theme/popup.h"

// Above the start-up screens too, where the back key and the privacy links already need these popups.
inline constexpr int kFrameworkPopupOrder = theme::order::kSplash + 50;

// Gives a navigation item's node its shade, its panel and the animations that the stack plays, and answers the panel.
// The panel's "Close" is not wired.
Node& DressNavigationItem(Node& item, const theme::PopupLook& look);

void RegisterFrameworkPopups();
void BuildOutOfAppPopup(Node& canvas);
