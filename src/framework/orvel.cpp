/*
 * Holds the framework's root and its references to the managers. OnCreate stores the first root
 * and makes it persistent, OnStart initialises the cheats manager, and pause, loss of focus and
 * quit each write the variables.
 */
#include "framework/orvel.h"

#include "engine/scene/resources.h"
#include "framework/scene_instance.h"
#include "framework/variables/save_manager.h"

namespace Brasswick::OrvelFramework {
namespace {

void WriteUnsavedVariables() {
    // These events can follow one another, so nothing is written unless there are changes.
    if (SaveController::dirty()) SaveManager::Serialize();
}

}  // namespace

Ref<Orvel> Orvel::Instance() {
    return SceneInstance<Orvel>();
}

bool Orvel::Initialized() {
    const Ref<Orvel> root = StoredInstance<Orvel>();
    return root && root->initialized_;
}

void Orvel::InitManagers() {
    if (cheatsManager) cheatsManager->Init();
}

void Orvel::OnCreate() {
    // A further root is neither stored nor made persistent.
    if (Initialized()) return;
    StoredInstance<Orvel>() = this;
    initialized_ = true;
    engine::scenes::MakePersistent(GetNode());
}

void Orvel::OnStart() {
    engine::log::Info("{}", engine::resources::Text("GameVersion").value_or(""));
    InitManagers();
}

void Orvel::OnAppPause(bool paused) {
    if (paused) WriteUnsavedVariables();
}

void Orvel::OnAppFocus(bool focused) {
    if (!focused) WriteUnsavedVariables();
}

void Orvel::OnAppQuit() {
    WriteUnsavedVariables();
}

}  // namespace Brasswick::OrvelFramework
