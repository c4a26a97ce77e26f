#pragma once

#include <functional>
#include <string>

#include "foundation/data/currencies.h"
#include "ui/popups/popup_base_controller.h"

class NotEnoughCoinsTextTinting;

// The popup that sells one more hatching slot.
class PopupBuySlot : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupBuySlot";

    struct Barter {
        std::string mainDescription;  // Already localised.
        int cost = 0;
        Currencies currency = Currencies::GEM;
        std::function<void()> onPayButtonTap;
    };

    void Init(Barter barter);
    void BuySlot();  // Runs the pay action once; a second tap does nothing.
    void DisplayProperCurrencyInPayButton(Currencies currency);

    Ref<Label> descriptionText;
    Ref<Label> priceButtonText;
    Ref<NotEnoughCoinsTextTinting> costTextTinter;  // Optional.
    Ref<Node> gemImage;
    Ref<Node> coinImage;

private:
    std::function<void()> onPayButtonTap;
};
