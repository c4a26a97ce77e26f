#pragma once

#include "engine/prelude.h"

// The menu's totals: toys owned, and hats owned out of all.
class MainMenuCounters : public Component {
public:
    Ref<Label> totalToys;
    Ref<Label> totalHats;

    void OnEnable() override;
};
