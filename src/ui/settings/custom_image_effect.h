#pragma once

#include <optional>
#include <vector>

#include "engine/prelude.h"
#include "engine/render/bitmap.h"

// Lays the player's colour filter over the whole screen.
class CustomImageEffect : public Component {
public:
    static constexpr const char* kFilterKey = "FilterChosen";

    std::vector<std::optional<engine::ColorMatrix>> EffectMaterials;  // An empty entry leaves the colours alone.

    // Applies the stored choice.
    static void CheckFilter();

    void OnStart() override { CheckFilter(); }
};
