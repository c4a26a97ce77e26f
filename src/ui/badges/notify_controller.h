#pragma once

#include "engine/prelude.h"
#include "ui/badges/notify_buttons.h"

// Shows its node's children while a badge's flag is set.
class NotifyController : public Component {
public:
    NotifyButtons button = NotifyButtons::ANY_NOTIFICATION;

    // For the tap of the badged button: clears the flag.
    void OnClick();
    void Notify(NotifyButtons raised);
    void SpecialNotify(NotifyButtons changed, bool visibility);
    void ChangeVisiblityContent(bool visibility);

    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
};
