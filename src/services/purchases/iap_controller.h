#pragma once

#include <functional>
#include <string>

#include "engine/prelude.h"
#include "foundation/singleton.h"
#include "platform/purchases.h"
#include "services/purchases/iap_response.h"

// The game's side of the app store. Every product is a consumable.
class IAPController : public Singleton<IAPController>, public platform::StoreListener {
public:
    using Callback = std::function<void(const IAPResponse&)>;

    // Starts the store unless it is up or starting; after a failure it tries again.
    void Init();
    // The last start has ended, well or badly.
    bool IsReady() const { return state_ == State::Up || state_ == State::Failed; }
    bool IsAbleTouse() const { return IsInitialized(); }
    bool IsInitialized() const { return state_ == State::Up; }

    // Empty before the store is up, and for an unknown product.
    std::string GetPrice(const std::string& productId) const;
    // The callback grants the product. It is answered once, at once when the purchase cannot start, unless a later
    // request takes its place. A paid purchase that nobody is waiting for is granted here.
    void BuyConsumable(const std::string& id, Callback onResult);

    void OnStart() override;

    void OnInitializeFailed(const std::string& reason, const std::string& message) override;
    platform::PurchaseResult ProcessPurchase(const platform::Purchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;
    void OnInitialized() override;

private:
    enum class State { Idle, Starting, Up, Failed };

    void InitializePurchasing();
    void BuyProductID(const std::string& productId);
    void Answer(const IAPResponse& response);
    Routine GrantUnclaimed(platform::Purchase purchase);
    // Saves the goods already given for the purchase; false when the save failed and the store must not be told.
    static bool Settle(const platform::Purchase& purchase);

    State state_ = State::Idle;
    Callback callback;
    std::string awaitedProduct_;
};
