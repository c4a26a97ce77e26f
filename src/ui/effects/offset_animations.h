#pragma once

#include "engine/prelude.h"

// Scrolls a tiled image, straight or in a wandering direction. Speeds are in tiles a second.
class MaterialOffsetAnimation : public Component {
public:
    Ref<Image> mat;
    Vec2 offsetSpeed{0, 0};
    Vec2 movement{0, 0};
    bool moveRandom = false;
    float speed = 0.3f;
    float randomChange = 0.33f;  // Seconds between turns.

    static Vec2 DegreeToVector2(float degrees) { return engine::Direction(degrees); }
    static Vec2 RadianToVector2(float radians) { return engine::Direction(engine::Degrees(radians)); }

    void OnStart() override;
    void OnFrame() override;

private:
    double lastRandomChange = -999;
    int angle = 0;
};

// Scrolls a tiled image at a steady speed.
class RawImageOffsetAnimation : public Component {
public:
    Ref<Image> img;  // The image on this node unless set.
    Vec2 offsetSpeed{0, 0};
    Vec2 movement{0, 0};

    void OnStart() override;
    void OnFrame() override;
};
