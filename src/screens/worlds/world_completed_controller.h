#pragma once

#include <string>

#include "engine/prelude.h"

// Shows a mark once the toys and puzzles of the world being played are complete.
class WorldCompletedController : public Component {
public:
    void DisplayWorldCompleted(bool show) { onCompletedContainer->SetActive(show); }
    void DisplayCompletedStuff(const std::string& /*machineId*/) { DisplayWorldCompleted(true); }

    Ref<Node> onCompletedContainer;

    void OnStart() override;
};
