#pragma once

#include "engine/widgets/layout.h"

// At start, makes a node as high as this component's grandparent.
class AutoHeight : public engine::Component {
public:
    void OnStart() override;

    engine::Ref<engine::Node> layoutElementComponent;
};

// At start, sizes a grid's cells so that two fill this component's great-grandparent: side by side on a wide screen,
// one above the other on a tall one.
class Calcule : public engine::Component {
public:
    static engine::Vec2 CellSize(engine::Vec2 area, engine::Vec2 screen, const engine::Grid::Settings& grid);

    void OnStart() override;

    engine::Ref<engine::Grid> Grid;
};
