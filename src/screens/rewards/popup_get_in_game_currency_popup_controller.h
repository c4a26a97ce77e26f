#pragma once

#include <string>

#include "ui/popups/popup_base_controller.h"

// Shows tickets or free boosts that the player got.
class PopupGetInGameCurrencyPopupController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupGetInGameCurrency";

    // False, and nothing is shown, for an id that no currency has.
    bool Init(const std::string& currencyId, int amount);

    Ref<Label> currencyAmount;
    Ref<Label> currencyTitle;
    Ref<Label> currencyDescription;
    Ref<Node> currencyImagePosition;
    Ref<Node> TicketsTransform;  // Shown for tickets only.
};
