#include "screens/store/money_purchase.h"

#include "services/purchases/iap_controller.h"
#include "ui/util/util.h"

void BuyWithMoney(const std::string& productId, std::function<void(bool)> onResult) {
    Util::BlockUI();
    IAPController::Instance()->BuyConsumable(productId, [onResult = std::move(onResult)](const IAPResponse& answer) {
        Util::UnBlockUI();
        onResult(answer.response);
    });
}
