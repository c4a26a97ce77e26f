/*
 * Mirrors one of NotificationButtonManager's flags in its node's children. Events that raise a
 * flag name the badge and are filtered by it, while a removal names none, so the flag is read
 * again.
 */
#include "ui/badges/notify_controller.h"

#include "ui/badges/notification_button_manager.h"

void NotifyController::OnCreate() {
    NotificationButtonManager& badges = *NotificationButtonManager::Instance();
    badges.OnNotifyButton.Subscribe(*this, &NotifyController::Notify);
    badges.OnSpecialNotifyButton.Subscribe(*this, &NotifyController::SpecialNotify);
    badges.OnRemoveNotify.Subscribe(*this, &NotifyController::Refresh);
}

void NotifyController::OnClick() {
    NotificationButtonManager::Instance()->RemoveNotify(button);
    // RemoveNotify returns without an event for a badge that has no entry, so the children are
    // brought into line here as well.
    Refresh();
}

void NotifyController::Notify(NotifyButtons raised) {
    if (raised == button) ChangeVisiblityContent(true);
}

void NotifyController::SpecialNotify(NotifyButtons changed, bool visibility) {
    // Unlike Notify, this can also hide, and it acts only on a controller set to ANY_NOTIFICATION.
    if (changed == button && button == NotifyButtons::ANY_NOTIFICATION) ChangeVisiblityContent(visibility);
}

void NotifyController::ChangeVisiblityContent(bool visibility) {
    for (const Ref<Node>& child : GetNode().Children()) child->SetActive(visibility);
}

void NotifyController::Refresh() {
    ChangeVisiblityContent(NotificationButtonManager::Instance()->HasBeenNotified(button));
}
