#pragma once

#include "engine/scene/node.h"

namespace engine {

// A component that sizes or places nodes. All of them run whenever a size, a text or the active nodes have changed.
class Layout : public Component {
public:
    virtual void Arrange() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

// Runs at the end of each frame and before drawing or a hit test; call it to read a fresh layout earlier.
void UpdateLayout();

// Keeps its node out of its parent's row, column or grid.
class IgnoreLayout : public Component {};

// Lines up the active children. It owns their positions, so to move one about, move a child of that.
class Stack : public Layout {
public:
    enum class Axis { Row, Column };

    struct Settings {
        float spacing = 0;
        Margins padding;
        Vec2 align = anchor::kCentre;
        bool fit = false;      // Its node takes the children's length.
        bool stretch = false;  // The children take its node's breadth.
    };

    Stack(Axis axis, Settings settings) : axis(axis), settings(settings) {}
    void Arrange() override;

    Axis axis;
    Settings settings;
};

// Puts the active children in equal cells, row by row from the top, centred across.
class Grid : public Layout {
public:
    struct Settings {
        int columns = 1;
        Vec2 cell{100, 100};
        Vec2 spacing{0, 0};
        Margins padding;
        bool fit = false;  // Its node takes the rows' height.
    };

    explicit Grid(Settings settings) : settings(settings) {}
    void Arrange() override;

    Settings settings;
};

}  // namespace engine
