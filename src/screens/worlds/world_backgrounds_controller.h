#pragma once

#include <map>
#include <string>

#include "engine/prelude.h"

// One world's background.
class WorldBackgroundItemController : public Component {
public:
    void DoTransition(bool isCurrent);

    std::string machineId;
    float transitionDuration = 0.3f;
    Ref<CanvasGroup> canvasGroup;
};

// Holds every world's background, and cross-fades to that of the world on display.
class WorldBackgroundsController : public Component {
public:
    void SelectMachineBackground(const std::string& machineId);

    void OnStart() override;

private:
    std::map<std::string, Ref<WorldBackgroundItemController>> backgroundsByMachineId;
    std::string previousMachineId;
};
