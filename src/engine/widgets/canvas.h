#pragma once

#include "engine/render/graphic.h"
#include "engine/widgets/layout.h"

namespace engine {

// Makes its node cover the screen, with canvas units below it. It shares the world's space, so the world positions
// of interface nodes and of world nodes can be compared.
class Canvas : public Layout {
public:
    explicit Canvas(int sortingOrder = 0) : sortingOrder_(sortingOrder) {}

    void OnAttach() override;
    void OnCreate() override { Arrange(); }
    void Arrange() override;

private:
    int sortingOrder_;
};

// Fades, greys or mutes a node with all that is below it.
class CanvasGroup : public PlacementModifier {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
    bool greyed = false;

    void Modify(Placement& placement) const override;
};

// Nothing below the node shows, or is touched, outside its rectangle.
class Clip : public PlacementModifier {
public:
    void Modify(Placement& placement) const override;
};

}  // namespace engine
