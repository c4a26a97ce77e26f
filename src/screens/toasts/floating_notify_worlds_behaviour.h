#pragma once

#include <string>

#include "screens/toasts/floating_notify_behaviour.h"

class WorldSelectorButtonController;

// The toast that tells how near a world is. A tap opens that world's page.
class FloatingNotifyWorldsBehaviour : public FloatingNotifyBehaviour {
public:
    void Init(const std::string& machineId, int currentToys, int totalToys);

    Ref<Node> unlockingContainer;
    Ref<Node> unlockedContainer;
    Ref<Label> unlockedText;  // Optional.
    Ref<WorldSelectorButtonController> worldSelectorButtonController;

private:
    std::string machineIdWithProgress;
};
