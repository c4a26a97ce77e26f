#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

// Switches one node on and off: its own node's first child, unless another is given.
class ToggleChildGameObjectBehaviour : public Component {
public:
    Ref<Node> overrideGameObjectToToggle;
    bool isActive = false;

    Ref<Node> gameObjectToToggle();
    // Answers the new state; false when there is nothing to toggle.
    bool Toggle();

    void OnCreate() override;

private:
    Ref<Node> firstChild_;
};

// Shows that node only in some scenes, or everywhere but in them.
class ToggleChildGameObjectBySceneBehaviour : public ToggleChildGameObjectBehaviour {
public:
    std::vector<std::string> scenesOfInterest;
    bool activateGOInThatScene = true;

    void OnStart() override { StartRoutine(ApplyAfterTransition()); }

private:
    Routine ApplyAfterTransition();
};
