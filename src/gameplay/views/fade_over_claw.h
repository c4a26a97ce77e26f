#pragma once

#include "engine/prelude.h"

// Turns a column of buttons see-through while the heroine is behind it.
class FadeOverClaw : public Component {
public:
    void OnLateFrame() override;

    Ref<CanvasGroup> group;
};
