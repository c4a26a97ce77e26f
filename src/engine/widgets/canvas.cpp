/*
 * Fits a canvas to the camera's view, and lets groups and clips change the placement handed to
 * them.
 */
#include "engine/widgets/canvas.h"

#include "engine/render/screen.h"

namespace engine {

void Canvas::OnAttach() {
    GetNode().SetSortingOrder(sortingOrder_);
    Arrange();
}

void Canvas::Arrange() {
    Node& node = GetNode();
    const Vec2 outerScale = node.Parent() ? node.Parent()->ToWorld().Scale() : Vec2(1, 1);
    // The scale below divides by this one.
    if (outerScale.x == 0 || outerScale.y == 0) return;
    // Cancels the parent's scale: under a parent scaled by 2, the canvas gets half the scale.
    node.SetScale(1.0f / (kUnitsPerWorldUnit * Camera::Zoom() * outerScale)).SetSize(screen::Units());
    node.SetWorldPosition(Camera::View().Centre());
}

void CanvasGroup::Modify(Placement& placement) const {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    placement.alpha *= Clamp01(alpha);
    placement.interactable &= interactable;
    placement.blocksTouches &= blocksTouches;
    placement.greyed |= greyed;
}

void Clip::Modify(Placement& placement) const {
    placement.clip = placement.clip.Overlap(placement.toScreen.Bounds(placement.rect));
}

}  // namespace engine
