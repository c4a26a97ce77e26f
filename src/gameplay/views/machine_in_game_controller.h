#pragma once

#include "engine/prelude.h"

// Shows the current machine's cabinet as its node's only child.
class MachineInGameController : public Component {
public:
    void OnStart() override;
};
