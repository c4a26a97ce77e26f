/*
 * Finds the node to switch, then sets its active state on request or by the name of the active
 * scene. Both classes get their target from gameObjectToToggle.
 */
#include "ui/effects/toggle_child_game_object_behaviour.h"

#include "engine/core/lists.h"
#include "engine/scene/scenes.h"
#include "services/transitions/transition_scene_manager.h"

Ref<Node> ToggleChildGameObjectBehaviour::gameObjectToToggle() {
    if (overrideGameObjectToToggle) return overrideGameObjectToToggle;
    // The child is kept once found, so reordering the children later does not change the target.
    if (!firstChild_ && GetNode().ChildCount() > 0) firstChild_ = GetNode().Child(0);
    return firstChild_;
}

void ToggleChildGameObjectBehaviour::OnCreate() {
    const Ref<Node> target = gameObjectToToggle();
    isActive = target && target->IsActive();
}

bool ToggleChildGameObjectBehaviour::Toggle() {
    const Ref<Node> target = gameObjectToToggle();
    if (!target) return false;
    isActive = !isActive;
    target->SetActive(isActive);
    return isActive;
}

Routine ToggleChildGameObjectBySceneBehaviour::ApplyAfterTransition() {
    co_await Until([] { return !TransitionSceneManager::Instance()->isTransitioning; });
    const bool listed = engine::Contains(scenesOfInterest, engine::scenes::Active()->Name());
    // The node shows when both flags agree: with activateGOInThatScene false, a listed scene hides
    // it and an unlisted one shows it.
    if (const Ref<Node> target = gameObjectToToggle()) target->SetActive(listed == activateGOInThatScene);
}
