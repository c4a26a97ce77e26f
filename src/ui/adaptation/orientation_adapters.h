#pragma once

#include "engine/prelude.h"

// These give their node one of two placements, by the screen's orientation when they are created.

class ScaleRectTransformDependingScreenOrientation : public Component {
public:
    float scaleLandscape = 1;
    float scalePortrait = 1;

    void OnCreate() override;
};

class ChangeTransformDependingScreenOrientation : public ScaleRectTransformDependingScreenOrientation {
public:
    Vec2 positionLandscape{};
    Vec2 positionPortrait{};

    void OnCreate() override;
};

// Copies the position and size of one of two nodes.
class SetRectTransformDepedingScreenOrientation : public Component {
public:
    Ref<Node> setLandscape;
    Ref<Node> setPortraitscape;

    void OnCreate() override;
};
