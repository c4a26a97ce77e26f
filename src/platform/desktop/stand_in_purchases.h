#pragma once

#include <functional>

#include "platform/desktop/reply_queue.h"
#include "platform/dialogs.h"
#include "platform/purchases.h"

namespace platform {

// A store that charges nothing. A product costs what the setting "testStore.prices.<last part of its id>" says.
class StandInPurchases : public PurchaseService {
public:
    void Initialise(std::vector<std::string> productIds, StoreListener& newListener,
                    const engine::Object& owner) override;
    const std::vector<Product>& Products() const override { return products_; }
    void Buy(const std::string& productId) override;
    void Confirm(const std::string& transactionId) override;
    bool MayDeliverAgain(const std::string& transactionId) const override;
    void Poll() override { replies_.Deliver(); }

    // Takes the payment and returns its transaction. The game hears of it when it next initialises the store.
    std::string Charge(const std::string& productId);

    std::function<void(Dialog)> presentSheet;  // Set by the application.
    bool down = false;                         // Initialisation and purchases fail.
    std::string currencyCode = "USD";

private:
    // Runs the call in the next poll, if the listener is still there.
    void Reply(std::function<void()> call);
    void Deliver(const std::string& transactionId, const std::string& productId);
    Product Describe(const std::string& productId) const;

    ReplyQueue replies_;
    std::vector<Product> products_;
    StoreListener* listener_ = nullptr;
    engine::Ref<const engine::Object> listenerOwner_;
};

}  // namespace platform
