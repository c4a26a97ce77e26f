/*
 * Waits on scene loads and swaps one scene for another while an overlay covers the change.
 */
#include "services/transitions/scene_steps.h"

#include "services/transitions/transition_scene_manager.h"

namespace scene_steps {

namespace scenes = engine::scenes;

engine::Wait Done(Operation operation) {
    return Until([operation] { return operation->isDone; });
}

Routine SwapBehindOverlay(Ref<engine::Scene> from, std::string target, Ref<engine::Scene> overlay) {
    // A fault in here must not leave the player behind a closed curtain.
    engine::Guarded(overlay, TransitionSceneManager::PreExitScene);
    co_await Done(scenes::Unload(from));

    const Operation load = LoadHeld(target);
    // The overlay takes over as the active scene, since `from` is gone and the target is not yet
    // in.
    scenes::SetActive(*overlay);
    while (!IsReadyToActivate(load)) co_await NextFrame();
    load->allowActivation = true;
    co_await Done(load);
    // Comes after Done, since the target has to be there to take the overlay's nodes.
    scenes::Merge(*overlay, *scenes::Named(target));
}

void DestroyAll(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node> node : nodes) {
        if (node) node->Destroy();
    }
}

}  // namespace scene_steps
