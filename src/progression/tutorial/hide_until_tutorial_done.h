#pragma once

#include "engine/prelude.h"

// Keeps another node hidden for as long as the tutorial lasts.
class HideUntilTutorialDone : public Component {
public:
    Ref<Node> hidden;

    void OnStart() override;

protected:
    void Reveal();
};
