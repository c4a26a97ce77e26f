/*
 * Finds the tool managers in the loaded scenes when it is created, initialises them and makes its
 * own node persistent.
 */
#include "framework/orvel_manager.h"

#include "framework/scene_instance.h"

namespace Brasswick::CentrilizedManager {

Ref<OrvelManager> OrvelManager::Instance() {
    return SceneInstance<OrvelManager>();
}

void OrvelManager::OnCreate() {
    managers_ = engine::scenes::FindAll<OrvelToolManager>();
    for (const Ref<OrvelToolManager> manager : managers_) engine::log::Info("{}", manager->Describe());
    // A separate loop, so each manager is logged before the first Init runs.
    for (const Ref<OrvelToolManager> manager : managers_) engine::Guarded(manager, [&] { manager->Init(); });
    engine::scenes::MakePersistent(GetNode());
}

}  // namespace Brasswick::CentrilizedManager
