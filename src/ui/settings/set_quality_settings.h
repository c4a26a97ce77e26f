#pragma once

#include "engine/prelude.h"

// The quality switch. It also sets the game's frame rate, so it sits on a node that is always active.
class SetQualitySettings : public Component {
public:
    Ref<Toggle> toggleObject;

    void OnToggleQuality();

    void OnStart() override;
};
