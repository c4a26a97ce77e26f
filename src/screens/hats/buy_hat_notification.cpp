/*
 * Shows a button to the hat store while the player has enough gems and has not tapped it in the
 * last few days. Begin subscribes to changes of the gems, and Refresh then decides anew at each
 * one. A tap stores its date in the preferences, where IsKeepingQuiet looks it up.
 */
#include "screens/hats/buy_hat_notification.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "screens/hats/popup_hat_selector_controller.h"
#include "ui/popups/popup_manager.h"

namespace {
constexpr int kQuietDays = 3;

// Taps are stored in this form and compared as text, so after a change of pattern earlier ones
// would no longer match.
std::string DateText(int daysAgo) {
    return platform::Clock().Now().AddDays(-daysAgo).ToString(engine::DateTime::kLongDatePattern);
}
}  // namespace

Routine BuyHatNotification::Begin() {
    notificationBTN->SetActive(false);
    co_await Seconds(1);
    co_await InitializationManager::Ready();
    PlayerManager::Instance()->OnChangePremiumCurrency.Subscribe(*this, &BuyHatNotification::Refresh);
    Refresh();
}

void BuyHatNotification::Refresh() {
    const bool rich = conditions.gems > 0 && PlayerManager::Instance()->GetPremiumCurrency() >= conditions.gems;
    notificationBTN->SetActive(rich && !IsKeepingQuiet());
}

bool BuyHatNotification::IsKeepingQuiet() const {
    if (notificationClicked.empty()) return false;
    const std::string lastTap = platform::Prefs().GetString(notificationClicked);
    // A tap on the 10th keeps the button away on the 10th, 11th and 12th; on the 13th it may
    // return.
    for (int daysAgo = 0; daysAgo < kQuietDays; ++daysAgo) {
        if (lastTap == DateText(daysAgo)) return true;
    }
    return false;
}

void BuyHatNotification::OnNotificationTap() {
    // Stored before the store is looked for, so the tap counts even when no popup is found.
    if (!notificationClicked.empty()) platform::Prefs().SetString(notificationClicked, DateText(0));
    notificationBTN->SetActive(false);
    const auto shelf = PopupManager::Find<PopupHatSelectorController>(PopupHatSelectorController::kName);
    if (!shelf) return;
    shelf->Init();
    shelf->HatStoreOpen();
    shelf->ToggleVisibility();
}
