#pragma once

#include <string_view>

#include "engine/prelude.h"

// The stars that tell a toy's rarity.
class RarityGroupController : public Component {
public:
    void SetStars(std::string_view rarity);  // An unknown rarity changes nothing.
    void OnOffStars(int amount);

    Ref<Node> stars;
};
