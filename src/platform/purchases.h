#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "platform/device.h"

namespace platform {

struct Product {
    std::string id;
    double price = 0;
    std::string priceText;
    std::string currencyCode;
    bool available = true;
};

struct Purchase {
    Product product;
    std::string transactionId;
    std::string receipt;
};

// A pending purchase is delivered again at every start until it is confirmed.
enum class PurchaseResult { Complete, Pending };

// Is called on the main thread, after the call that asked for something has returned.
class StoreListener {
public:
    virtual void OnInitializeFailed(const std::string& reason, const std::string& message) = 0;
    virtual PurchaseResult ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
    virtual void OnInitialized() = 0;

protected:
    ~StoreListener() = default;
};

// The app store, which sells consumable products for money.
class PurchaseService : public Service {
public:
    // The listener is called for as long as `owner` lives.
    virtual void Initialise(std::vector<std::string> productIds, StoreListener& listener,
                            const engine::Object& owner) = 0;
    virtual const std::vector<Product>& Products() const = 0;
    virtual void Buy(const std::string& productId) = 0;
    virtual void Confirm(const std::string& transactionId) = 0;
    // Whether the store may deliver this transaction again: it is not confirmed, or the store cannot yet tell.
    virtual bool MayDeliverAgain(const std::string& transactionId) const = 0;

    // Null for a product that the store does not know.
    const Product* Find(const std::string& productId) const {
        for (const Product& product : Products()) {
            if (product.id == productId) return &product;
        }
        return nullptr;
    }
};

inline PurchaseService& Purchases() {
    return Get<PurchaseService>();
}

}  // namespace platform
