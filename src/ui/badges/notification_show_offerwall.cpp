/*
 * Remembers the first tap as a preference; OnEnable tests only that the key exists, not its value.
 */
#include "ui/badges/notification_show_offerwall.h"

#include "platform/preferences.h"

void NotificationShowOfferwall::OnEnable() {
    notification->SetActive(!platform::Prefs().HasKey(notificationPlayerPref));
}

void NotificationShowOfferwall::OnTap() {
    platform::Prefs().SetInt(notificationPlayerPref, 1);
    notification->SetActive(false);
}
