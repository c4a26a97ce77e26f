#pragma once

#include <functional>

#include "ui/popups/popup_base_controller.h"

struct Hat;

// Asks before coins or gems are spent on a hat.
class PopupConfirmBuyHatController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupConfirmBuyHat";

    // Shows the popup. `onBuy` hands over the hat, once it is paid for.
    void Init(const Hat& hat, std::function<void()> onBuy);
    void ConfirmBuyHat();

    Ref<Image> hatImageContainer;
    Ref<Label> hatName;
    Ref<Label> hatButtonPrice;
    Ref<Image> hatButtonCurrency;

private:
    const Hat* hatToBuy = nullptr;
    std::function<void()> onBuyAction;
};
