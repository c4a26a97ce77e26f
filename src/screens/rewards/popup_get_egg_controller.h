#pragma once

#include "ui/popups/popup_base_controller.h"

struct Egg;
class PopupAnimationsBehaviour;

// Shows an egg that the player got.
class PopupGetEggController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupGetEgg";

    void Init(const Egg& egg);

    void ToggleVisibility() override;

    Ref<Node> eggImage;
    Ref<PopupAnimationsBehaviour> EggGO;  // Pops the egg in.
};
