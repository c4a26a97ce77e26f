#pragma once

#include <string>

#include "engine/prelude.h"

// The dot on the offer wall's button, shown until the first tap ever.
class NotificationShowOfferwall : public Component {
public:
    std::string notificationPlayerPref = "myNotification";
    Ref<Node> notification;

    void OnTap();

    void OnEnable() override;
};
