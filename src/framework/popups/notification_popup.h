#pragma once

#include "framework/popups/alert_popups.h"

namespace Brasswick::CentrilizedManager {

enum class StoryAlertOpenMode { wait = 0, waitToAutoClose = 10, waitToCloseByUserInput = 20, close = 30 };

class IPopupHandler : public engine::Object {
public:
    virtual void OnPopupFinish() = 0;
};

struct NotificationData {
    std::string localizedText;
    Sprite icon;
    float waitTime = 0;
    Ref<IPopupHandler> command;  // Told when a popup that closes by itself is due to.
    StoryAlertOpenMode openMode = StoryAlertOpenMode::wait;
};

// An alert with a picture, which can hold its button back for a while or do without it.
class NotificationPopup : public AlertPopup {
public:
    void Configure(const NotificationData& data);

    Ref<Image> iconRenderer;

private:
    Ref<IPopupHandler> callerCommand_;
    RoutineHandle wait_;
};

}  // namespace Brasswick::CentrilizedManager
