/*
 * Goes to a scene in two stages. LoadScene stores the target and loads LoadingScene; the component
 * there picks the target up in OnStart, and HandOver passes it to TransitionSceneManager once that
 * is free.
 */
#include "services/transitions/loading_scene_manager.h"

#include "services/transitions/scene_names.h"
#include "services/transitions/transition_scene_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

struct Destination {
    std::string sceneToLoad;
};

}  // namespace

void LoadingSceneManager::LoadScene(const std::string& levelName) {
    RunLocal<Destination>().sceneToLoad = levelName;
    engine::scenes::Load(scene_names::kLoading);
}

void LoadingSceneManager::LoadSceneAndClean(const std::string& levelName) {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) popups->Clear();
    LoadScene(levelName);
}

void LoadingSceneManager::OnStart() {
    const std::string& target = RunLocal<Destination>().sceneToLoad;
    // The target is empty when no LoadScene came before, and then no transition starts.
    if (!target.empty()) StartRoutine(HandOver(target));
}

// The transition that brought the previous scene may still be opening its curtain, and would ignore this one.
Routine LoadingSceneManager::HandOver(std::string target) {
    while (TransitionSceneManager::Instance()->isTransitioning) co_await NextFrame();
    TransitionSceneManager::Instance()->DoTransitionToScene(target);
}
