/*
 * Derives sizes from ancestor nodes once, at start. Each OnStart updates the layout first, so that
 * the sizes it reads are settled.
 */
#include "framework/helpers/layout_fitters.h"

#include "engine/render/screen.h"

using engine::Vec2;

void AutoHeight::OnStart() {
    engine::UpdateLayout();
    layoutElementComponent->SetHeight(GetNode().Parent()->Parent()->Size().y);
}

Vec2 Calcule::CellSize(Vec2 area, Vec2 screen, const engine::Grid::Settings& grid) {
    const Vec2 share = screen.x > screen.y ? Vec2(0.5f, 1) : Vec2(1, 0.5f);
    const Vec2 margins{grid.padding.left + grid.padding.right, grid.padding.top + grid.padding.bottom};
    // On a wide screen, an area of 1000 by 600 with spacing 10 and margins 20 gives 470 by 570.
    return area * share - grid.spacing - margins;
}

void Calcule::OnStart() {
    engine::UpdateLayout();
    const Vec2 area = GetNode().Parent()->Parent()->Parent()->Size();
    Grid->settings.cell = CellSize(area, engine::screen::Pixels(), Grid->settings);
    engine::InvalidateLayout();
}
