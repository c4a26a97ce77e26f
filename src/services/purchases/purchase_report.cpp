/*
 * Passes a paid purchase to the attribution service with its signed proof. The player's refusal is
 * checked first, then the proof is unwrapped from the receipt. Where either step fails the
 * function returns quietly, so the purchase itself goes on.
 */
#include "services/purchases/purchase_report.h"

#include "engine/core/json.h"
#include "platform/attribution.h"
#include "platform/preferences.h"
#include "services/ads/attribution_manager.h"

namespace {

struct Receipt {
    std::string Payload;
    ENGINE_FIELDS(Payload)
};

// The fields are optional, and ReportPurchase sends nothing unless both are present.
struct SignedPurchase {
    std::optional<std::string> json;
    std::optional<std::string> signature;
    ENGINE_FIELDS(json, signature)
};

// The receipt is JSON whose Payload is a string holding JSON again, so it is parsed twice, from
// the inside out. An error in either parse gives a result with both fields unset.
SignedPurchase ReadReceipt(const std::string& text) {
    try {
        return engine::FromJsonText<SignedPurchase>(engine::FromJsonText<Receipt>(text).Payload);
    } catch (const engine::JsonError&) {
        return {};
    }
}

// One refusal is enough: either stored flag equal to 1, or tracking not allowed.
bool PlayerRefused() {
    return platform::Prefs().GetInt("GDPR_NonConsent") == 1 || platform::Prefs().GetInt("CCPA_NonConsent") == 1 ||
           !AttributionManager::MayTrack();
}

}  // namespace

void ReportPurchase(const platform::Purchase& purchase) {
    if (PlayerRefused()) return;
    const SignedPurchase proof = ReadReceipt(purchase.receipt);
    if (!proof.json || !proof.signature) return;
    AttributionManager::Service().ReportTransaction({.productId = purchase.product.id,
                                                     .currencyCode = purchase.product.currencyCode,
                                                     .unitPrice = purchase.product.price,
                                                     .receipt = *proof.json,
                                                     .signature = *proof.signature});
}
