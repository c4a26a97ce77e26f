/*
 * Puts a real-money purchase behind a screen block, and turns a product's price into button text.
 */
#include "screens/store/money_purchase.h"

#include "services/localization/localization_manager.h"
#include "services/purchases/iap_controller.h"
#include "ui/util/util.h"

void BuyWithMoney(const std::string& productId, std::function<void(bool)> onResult) {
    Util::BlockUI();
    IAPController::Instance()->BuyConsumable(productId, [onResult = std::move(onResult)](const IAPResponse& answer) {
        // Unblocked whatever the answer, and before the callback, which may open a popup of its
        // own.
        Util::UnBlockUI();
        onResult(answer.response);
    });
}

std::string MoneyPriceText(const std::string& productId) {
    const std::string price = IAPController::Instance()->GetPrice(productId);
    return price.empty() ? Localize("popup_store_no_internet_title") : price;
}
