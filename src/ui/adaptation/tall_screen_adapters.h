#pragma once

#include <vector>

#include "engine/prelude.h"

// Scales nodes on a tall screen.
class iPhoneScaler : public Component {
public:
    std::vector<Ref<Node>> toScale;
    float scale = 0.9f;

    void OnStart() override;
};

// Moves nodes on a tall screen, clear of a notch for instance. A canvas always matches the screen's width, so there is
// no scale to adjust.
class IPhoneXUIAdjuster : public Component {
public:
    std::vector<Ref<Node>> rectsToOffset;
    int wOffset = 0;
    int yOffset = 0;

    static bool IsResolution(int w, int h);

    void OnCreate() override;
};
