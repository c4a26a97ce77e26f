#pragma once

#include "engine/prelude.h"
#include "engine/render/screen.h"

namespace BrasswickCrossPromo {

// Scales and moves its node by the screen's longer side, in canvas units, over the width it was laid out for.
class CrossPromoScaler : public Component {
public:
    void OnStart() override {
        const Vec2 screen = engine::screen::Units();
        const float scale = std::max(screen.x, screen.y) / originalSize.x;
        GetNode().SetScale(scale).SetPosition(GetNode().Position() * scale);
    }

    Vec2 originalSize{1024, 768};
};

}  // namespace BrasswickCrossPromo
