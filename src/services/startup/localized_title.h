#pragma once

#include <vector>

#include "engine/prelude.h"

// Shows the game's title in the player's language.
class LocalizedTitle : public Component {
public:
    void DrawTittle();

    void OnEnable() override { DrawTittle(); }

    // In the order of the game's languages. Those beyond its end get the first.
    std::vector<Sprite> Tittles;
    Ref<Image> picture;
};
