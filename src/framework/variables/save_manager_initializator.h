#pragma once

#include "engine/scene/node.h"
#include "framework/variables/save_manager.h"

namespace Brasswick::OrvelFramework {

// Starts the variable store with its scene, then removes its own node.
class SaveManagerInitializator : public engine::Component {
public:
    void OnCreate() override { SaveManager::Initialize(); }
    void OnStart() override { GetNode().Destroy(); }
};

}  // namespace Brasswick::OrvelFramework
