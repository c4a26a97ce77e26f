#pragma once

#include "ui/effects/toggle_child_game_object_behaviour.h"

struct Reward;

// One eighth of the wheel: a prize, and a highlight to toggle.
class WheelSector : public ToggleChildGameObjectBehaviour {
public:
    void Show(const Reward& reward);

    Ref<Image> picture;
    Ref<Label> amount;
};
