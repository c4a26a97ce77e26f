#pragma once

#include <string>

#include "engine/prelude.h"

// Takes a picture of the screen, with the heroine photobombing it, and hands it over for sharing.
class ShareScreenshotBehaviour : public Component {
public:
    void OnShareButtonTap();

    void OnStart() override;
    void OnDisable() override { sharing.Stop(); }

    Ref<Node> screenShotButton;
    Ref<Node> photobombOverlay;
    std::string shareUrl;

private:
    Routine Share();

    RoutineHandle sharing;
};
