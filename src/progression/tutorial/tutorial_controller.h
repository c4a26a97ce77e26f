#pragma once

#include <vector>

#include "engine/prelude.h"

class ResetMachineTimerController;

// Greets a new player with the comic, and keeps the rest of the screen back until the tutorial is done.
class TutorialController : public Component {
public:
    void ToggleVisibilityOfTutorialObjects(bool toggle);
    void TutorialDone();

    void OnStart() override;

    std::vector<Ref<Node>> HiddenThings;
    Ref<ResetMachineTimerController> rmtc;

private:
    void Begin();
};
