#pragma once

#include "engine/prelude.h"

// The trolley and the cable from which the claw hangs. They follow her; the game does not know of them.
class ClawRig : public Component {
public:
    void OnLateFrame() override;

    Ref<Node> trolley;
    Ref<Node> cable;
    Ref<Node> spawnPoint;
};
