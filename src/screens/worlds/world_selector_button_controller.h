#pragma once

#include <string>

#include "engine/prelude.h"

class NotifyController;

// Leaves for the world select screen.
class WorldSelectorButtonController : public Component {
public:
    void OnButtonTap() { GoToWorldSelectorScene(); }  // On the world last shown.
    void OnGoToWorldDirectlyTap();                    // On the highest world that the player's toys reach.
    void GoToSpecificWorld(const std::string& machineId);

    Ref<NotifyController> nc;  // Optional: the badge that leaving clears.

private:
    void GoToWorldSelectorScene();
};
