/*
 * Starts the store with the product ids from the game's data and sees each paid transaction
 * through to its goods. BuyConsumable remembers one request, and the store replies through
 * ProcessPurchase or OnPurchaseFailed. A purchase that matches the request is granted by its
 * callback; the others go to GrantUnclaimed, which waits until the game is being played. Both
 * routes end in Settle, which saves the goods with the transaction's id, and the store is told
 * that a purchase is complete only after that save.
 */
#include "services/purchases/iap_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "platform/preferences.h"
#include "services/localization/localization_manager.h"
#include "services/privacy/ccpa.h"
#include "services/purchases/purchase_report.h"
#include "services/transitions/scene_names.h"
#include "services/transitions/transition_scene_manager.h"

using platform::Prefs;
using platform::Purchases;

namespace {

// Older versions wrote here the last transaction granted, once a save held its goods.
constexpr char kLastGrantedKey[] = "LastGrantedTransaction";

// Taiwan's store writes its dollars with a bare "$".
bool IsInTaiwanDollars(const platform::Product& product) {
    if (product.currencyCode == "NTD" || product.currencyCode == "NT") return true;
    // A bare "$" is ambiguous, so it counts only with a currency other than USD and the game set
    // to Traditional Chinese.
    return product.priceText.starts_with('$') && product.currencyCode != "USD" &&
           Prefs().GetString(LocalizationManager::kLanguageKey) == "ChineseTraditional";
}

// Rewards announce themselves with popups, which only the two play scenes have.
bool IsPlaying() {
    const Ref<engine::Scene> scene = engine::scenes::Active();
    return scene && engine::scenes::Count() == 1 && !TransitionSceneManager::Instance()->isTransitioning &&
           (scene->Name() == scene_names::kMain || scene->Name() == scene_names::kWorldSelector);
}

// A reference into the player's record: changes reach the disk only with the next save.
PlayerData::Ids& TransactionsGranted() {
    return PlayerManager::Instance()->GetPlayer().transactionsGranted;
}

// Only those that the store may deliver again need to be known.
void DropTransactionsTheStoreHasForgotten() {
    std::erase_if(TransactionsGranted(), [](const std::string& id) { return !Purchases().MayDeliverAgain(id); });
    if (Prefs().HasKey(kLastGrantedKey) && !Purchases().MayDeliverAgain(Prefs().GetString(kLastGrantedKey)))
        Prefs().DeleteKey(kLastGrantedKey);
}

bool WasGranted(const std::string& transactionId) {
    return std::ranges::find(TransactionsGranted(), transactionId) != TransactionsGranted().end() ||
           Prefs().GetString(kLastGrantedKey) == transactionId;
}

}  // namespace

void IAPController::OnStart() {
    // The product ids come from the data, so the store cannot start before it is loaded.
    if (state_ == State::Idle && DAO::EnsureLoaded()) Init();
}

void IAPController::Init() {
    if (state_ == State::Idle || state_ == State::Failed) InitializePurchasing();
}

void IAPController::InitializePurchasing() {
    std::vector<std::string> productIds;
    for (const IAP& row : DAO::Data().Store.IAP) productIds.push_back(row.id);
    // Set before the call, so that a listener answering from within Initialise does not have its
    // state overwritten.
    state_ = State::Starting;
    Purchases().Initialise(std::move(productIds), *this, *this);
}

void IAPController::OnInitialized() {
    state_ = State::Up;
    DropTransactionsTheStoreHasForgotten();
    const auto& products = Purchases().Products();
    // The first product's currency stands for the whole store. The privacy settings read it to
    // decide on the Californian button.
    if (!products.empty()) Prefs().SetString(CCPA::kCurrencyKey, products.front().currencyCode);
}

void IAPController::OnInitializeFailed(const std::string& reason, const std::string& message) {
    engine::log::Info("OnInitializeFailed InitializationFailureReason:{} with message: {}", reason, message);
    state_ = State::Failed;
}

std::string IAPController::GetPrice(const std::string& productId) const {
    const platform::Product* product = IsInitialized() ? Purchases().Find(productId) : nullptr;
    if (!product) return {};
    // The cast drops any fraction: 90.5 is shown as NT$90.
    return IsInTaiwanDollars(*product) ? fmt::format("NT${}", static_cast<long>(product->price)) : product->priceText;
}

void IAPController::BuyConsumable(const std::string& id, Callback onResult) {
    // Both are set before the attempt, because a failure can be answered inside BuyProductID. A
    // request still waiting is replaced without an answer.
    callback = std::move(onResult);
    awaitedProduct_ = id;
    BuyProductID(id);
}

void IAPController::BuyProductID(const std::string& productId) {
    // Failures found here take the same path as those the store reports.
    if (!IsInitialized()) return OnPurchaseFailed(productId, "PurchasingUnavailable");
    const platform::Product* product = Purchases().Find(productId);
    if (!product || !product->available) return OnPurchaseFailed(productId, "ProductUnavailable");
    Purchases().Buy(productId);
}

void IAPController::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    // A failure of another product leaves the waiting request alone.
    if (productId == awaitedProduct_) Answer({false, "", reason});
}

platform::PurchaseResult IAPController::ProcessPurchase(const platform::Purchase& purchase) {
    // Nobody is waiting, the product is another one, or the transaction was already granted.
    // Pending leaves the purchase open until GrantUnclaimed confirms it.
    if (!callback || purchase.product.id != awaitedProduct_ || WasGranted(purchase.transactionId)) {
        StartRoutine(GrantUnclaimed(purchase));
        return platform::PurchaseResult::Pending;
    }
    // The callback gives the goods, so it must run before Settle saves them. If the save fails,
    // the purchase stays open at the store.
    Answer({true, purchase.product.id});
    return Settle(purchase) ? platform::PurchaseResult::Complete : platform::PurchaseResult::Pending;
}

void IAPController::Answer(const IAPResponse& response) {
    // The callback is emptied before it runs, so it is answered once, and a purchase started from
    // inside it keeps its own callback.
    if (const Callback answer = std::exchange(callback, {})) engine::Guarded(*this, [&] { answer(response); });
}

// Takes the purchase by value, because the routine outlives the call that delivered it.
Routine IAPController::GrantUnclaimed(platform::Purchase purchase) {
    co_await InitializationManager::Ready();
    co_await Until(IsPlaying);
    // Checked after the waits, since the same transaction may have been granted meanwhile. One
    // already granted is only confirmed.
    if (!WasGranted(purchase.transactionId)) {
        PlayerManager::Instance()->GiveStoreItemToPlayer(purchase.product.id);
        if (!Settle(purchase)) co_return;  // The store delivers it again at the next start.
    }
    Purchases().Confirm(purchase.transactionId);
}

// The goods and the note that this transaction gave them reach the disk in one save, before the store may forget the
// transaction: one that the store delivers again after a kill is then known from the record that it was granted.
bool IAPController::Settle(const platform::Purchase& purchase) {
    // Done before the new id is added, so the sweep cannot remove it.
    DropTransactionsTheStoreHasForgotten();
    TransactionsGranted().push_back(purchase.transactionId);
    if (!PlayerManager::Instance()->SavePlayerOnExit()) return false;
    // Reached only after a successful save, so a purchase that could not be saved is not reported.
    ReportPurchase(purchase);
    return true;
}
