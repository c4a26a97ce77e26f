/*
 * Passes face triggers to the scene's SmileManager and shakes nodes.
 */
#include "gameplay/views/feedback.h"

#include "engine/scene/scenes.h"
#include "ui/widgets/smile_manager.h"

void feedback::Smile(const std::string& trigger) {
    if (const Ref<SmileManager> face = engine::scenes::FindFirst<SmileManager>()) face->NextAction(trigger);
}

void feedback::Shake(Node& node, float duration, float strength) {
    // Without this, a quick second tap would start its shake from a half-shaken scale.
    tween::CompleteAll(node);
    tween::ShakeScale(node, {.duration = duration, .strength = strength});
}
