/*
 * Flattens the node tree into the quads of a frame. VisitPlaced refreshes the layout, then walks
 * the active nodes depth first and hands their running components a Placement derived from the
 * parent's. CollectQuads has the graphics append quads in draw order, then drops those that could
 * not show.
 */
#include "engine/render/draw_order.h"

#include "engine/core/guard.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/layout.h"

namespace engine {
namespace {

using Visitor = std::function<void(Component&, const Placement&)>;

void VisitChildren(const Node& parent, const Placement& inherited, const Visitor& visit) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Node& node = parent.Child(i);
        if (!node.IsActiveInHierarchy() || node.IsBeingDestroyed()) continue;

        // A copy for each child, so what one node changes reaches its own descendants but not its
        // siblings.
        Placement placement = inherited;
        placement.toScreen = inherited.toScreen * node.ToParent(inherited.rect);
        placement.rect = node.LocalRect(inherited.rect);
        placement.order = node.SortingOrder().value_or(inherited.order);
        for (const auto& component : node.Components()) {
            const auto* modifier = dynamic_cast<const PlacementModifier*>(component.get());
            if (modifier && modifier->IsRunning()) modifier->Modify(placement);
        }
        // A second pass, so that components see the placement after all the node's modifiers, even
        // those listed later.
        for (const auto& component : node.Components()) {
            if (component->IsRunning()) visit(*component, placement);
        }
        VisitChildren(node, placement, visit);
    }
}

}  // namespace

void VisitPlaced(const Visitor& visit) {
    UpdateLayout();
    const Placement whole{.toScreen = Camera::WorldToScreen(), .clip = {{0, 0}, screen::Pixels()}};
    for (const Ref<Node> top : scenes::Tops()) VisitChildren(*top, whole, visit);
}

std::vector<Quad> CollectQuads() {
    std::vector<Quad> quads;
    for (const Placed<Graphic>& placed : InDrawOrder<Graphic>()) {
        if (placed.placement.alpha <= 0 || placed.placement.toScreen.Determinant() == 0) continue;
        Guarded(placed.component, [&] { placed.component->Draw(placed.placement, quads); });
    }
    // Tint, size and clip differ from quad to quad, so they can be tested only once Draw has made
    // the quads.
    std::erase_if(quads, [](const Quad& quad) {
        return quad.tint.a <= 0 || quad.rect.IsEmpty() || quad.toScreen.Bounds(quad.rect).Overlap(quad.clip).IsEmpty();
    });
    return quads;
}

}  // namespace engine
