/*
 * Answers whether a touch target may respond, whether a local point lies on it, and where a screen
 * point falls in its node's space.
 */
#include "engine/input/touch_target.h"

#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"

namespace engine {

bool TouchTarget::IsInteractable() const {
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->Get<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable_;
}

bool TouchTarget::Contains(Vec2 local, const Rect& rect) const {
    for (const auto& component : GetNode().Components()) {
        const auto* shape = dynamic_cast<const TouchShape*>(component.get());
        // The first shape on the node decides alone, without padding; while that shape is not
        // running, the target is hit nowhere.
        if (shape) return component->IsRunning() && shape->ContainsLocal(local);
    }
    return rect.Grown(padding).Contains(local);
}

Vec2 TouchTarget::ToLocal(Vec2 screenPoint) const {
    return GetNode().ToWorld().Inverse().Point(Camera::ScreenToWorld(screenPoint));
}

}  // namespace engine
