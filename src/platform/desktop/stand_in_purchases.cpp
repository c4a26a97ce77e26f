/*
 * Imitates a store whose sales are kept in a ledger in the preferences, so that unfinished
 * purchases survive a restart. Buy opens a payment sheet; paying enters the sale in the ledger at
 * once and queues its delivery to the listener. The entry goes when the listener answers Complete
 * or Confirm is called, and until then each successful Initialise delivers it again. Initialise
 * must come first, because it sets the listener that the replies use.
 */
#include "platform/desktop/stand_in_purchases.h"

#include <fmt/core.h>

#include <limits>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "platform/call_recorder.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr char kLedgerKey[] = "TestStore.ledger";
constexpr double kUsualPrice = 0.99;

// What a real store would keep on its servers.
struct Ledger {
    int sales = 0;
    engine::OrderedMap<std::string, std::string> unconfirmed;  // Product by transaction.
    ENGINE_FIELDS(sales, unconfirmed)

    static Ledger Load() {
        try {
            // Without a stored ledger, "{}" leaves the fields at their defaults. Text that cannot
            // be parsed counts as an empty ledger too, and numbering starts over.
            return engine::FromJsonText<Ledger>(Prefs().GetString(kLedgerKey, "{}"));
        } catch (const engine::JsonError&) {
            return {};
        }
    }

    void Store() const {
        Prefs().SetString(kLedgerKey, engine::ToJsonText(*this));
        // Does not wait for the delayed save, since a crash in between would lose a paid purchase.
        Prefs().Flush();
    }
};

// Each level is JSON text inside a string of the next, so a reader has to parse three times: the
// receipt for "Payload", that for "json", and that for "orderId" and "productId".
std::string ReceiptFor(const std::string& transactionId, const std::string& productId) {
    using Members = engine::OrderedMap<std::string, std::string>;
    const std::string data = engine::ToJsonText(Members{{"orderId", transactionId}, {"productId", productId}});
    const std::string payload = engine::ToJsonText(Members{{"json", data}, {"signature", "unsigned"}});
    return engine::ToJsonText(Members{{"Payload", payload}});
}

}  // namespace

void StandInPurchases::Initialise(std::vector<std::string> productIds, StoreListener& newListener,
                                  const engine::Object& owner) {
    Calls().Record("store initialise");
    listener_ = &newListener;
    listenerOwner_ = owner;
    Reply([this, productIds] {
        if (down) return listener_->OnInitializeFailed("PurchasingUnavailable", "The test store is down");
        // Keeps a repeated Initialise from listing products twice.
        products_.clear();
        for (const std::string& id : productIds) products_.push_back(Describe(id));
        listener_->OnInitialized();
        // The loop walks its own copy, because Deliver may confirm a purchase and so rewrite the
        // stored ledger meanwhile. It comes after OnInitialized, so that the listener is told of
        // the store before its purchases.
        const Ledger ledger = Ledger::Load();
        for (const auto& [transactionId, productId] : ledger.unconfirmed) Deliver(transactionId, productId);
    });
}

void StandInPurchases::Buy(const std::string& productId) {
    Calls().Record("store buy " + productId);
    Reply([this, productId] {
        if (down || !presentSheet) return listener_->OnPurchaseFailed(productId, "PurchasingUnavailable");
        const auto pay = [this, productId] {
            // Charge runs when the button is pressed, not when the reply is delivered. If the game
            // ends before the next poll, the sale is already in the ledger and is delivered after
            // the next start.
            Reply([this, productId, transactionId = Charge(productId)] { Deliver(transactionId, productId); });
        };
        const auto cancel = [this, productId] {
            Reply([this, productId] { listener_->OnPurchaseFailed(productId, "UserCancelled"); });
        };
        presentSheet(
            {Describe(productId).priceText, "Test purchase: no money is charged", {{"Buy", pay}, {"Cancel", cancel}}});
    });
}

void StandInPurchases::Confirm(const std::string& transactionId) {
    Calls().Record("store confirm " + transactionId);
    Ledger ledger = Ledger::Load();
    ledger.unconfirmed.Remove(transactionId);
    ledger.Store();
}

// True from the charge until the confirmation.
bool StandInPurchases::MayDeliverAgain(const std::string& transactionId) const {
    return Ledger::Load().unconfirmed.Contains(transactionId);
}

std::string StandInPurchases::Charge(const std::string& productId) {
    Ledger ledger = Ledger::Load();
    // Numbers run from 1 to the largest int and then start at 1 again, as the remainder is 0
    // there; a plain increment would overflow.
    ledger.sales = ledger.sales % std::numeric_limits<int>::max() + 1;
    std::string transactionId = fmt::format("test-{}", ledger.sales);
    ledger.unconfirmed[transactionId] = productId;
    ledger.Store();
    return transactionId;
}

void StandInPurchases::Reply(std::function<void()> call) {
    replies_.Post([this, call = std::move(call)] {
        // The owner is tested on delivery, as it may go away after the call. The reply is then
        // dropped without touching listener_.
        if (listenerOwner_) call();
    });
}

void StandInPurchases::Deliver(const std::string& transactionId, const std::string& productId) {
    const Purchase purchase{Describe(productId), transactionId, ReceiptFor(transactionId, productId)};
    // With any other result the sale stays in the ledger, waiting for Confirm.
    if (listener_->ProcessPurchase(purchase) == PurchaseResult::Complete) Confirm(transactionId);
}

Product StandInPurchases::Describe(const std::string& productId) const {
    // Only the part behind the last dot counts: "com.example.gems" looks up
    // "testStore.prices.gems". If the setting is not a number, the price is 0.99, shown as
    // "$0.99".
    const std::string setting = "testStore.prices." + engine::Split(productId, ".").back();
    const double price = engine::ParseDouble(Settings().Get(setting)).value_or(kUsualPrice);
    return {.id = productId, .price = price, .priceText = fmt::format("${:.2f}", price), .currencyCode = currencyCode};
}

}  // namespace platform
