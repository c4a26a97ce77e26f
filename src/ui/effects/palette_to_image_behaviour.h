#pragma once

#include <vector>

#include "engine/prelude.h"

enum class PaletteBehaviourType { ONE_RANDOM_COLOR_TO_ALL, ONE_RANDOM_COLOR_TO_EACH };

// Tints images with random colours of a palette whenever it is enabled.
class PaletteToImageBehaviour : public Component {
public:
    std::vector<Color> palette;
    PaletteBehaviourType howToBehave = PaletteBehaviourType::ONE_RANDOM_COLOR_TO_ALL;
    std::vector<Ref<Node>> whereToFindImagesToTint;

    void OnEnable() override;
};
