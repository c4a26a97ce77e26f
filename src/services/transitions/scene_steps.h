#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/scene/scenes.h"

// The steps that the start-up sequence and the transitions are made of.
namespace scene_steps {

using Operation = std::shared_ptr<engine::SceneOperation>;

// Loads a scene, given by name or build index, beside the others. It comes to life when it is allowed to.
template <class Scene>
Operation LoadHeld(const Scene& scene) {
    Operation load = engine::scenes::Load(scene, engine::LoadMode::Additive);
    load->allowActivation = false;
    return load;
}

inline bool IsReadyToActivate(const Operation& load) {
    return load->progress >= engine::SceneOperation::kHeldProgress;
}

engine::Wait Done(Operation operation);

// While `overlay` is loaded: leaves `from`, loads `target` and merges the overlay's nodes into it.
Routine SwapBehindOverlay(Ref<engine::Scene> from, std::string target, Ref<engine::Scene> overlay);

void DestroyAll(const std::vector<Ref<Node>>& nodes);

}  // namespace scene_steps
