/*
 * Swaps the active scene for another while the overlay scene's curtain is closed.
 * DoTransitionToScene checks the request, Switch brings in the overlay and waits for its curtain,
 * and scene_steps::SwapBehindOverlay does the exchange, with PreExitScene run before the old scene
 * unloads. isTransitioning stays set from the start of Switch to its end.
 */
#include "services/transitions/transition_scene_manager.h"

#include "foundation/player/player_manager.h"
#include "gameplay/claw_requests.h"
#include "progression/machines/machine_manager.h"
#include "services/transitions/loading_animation_controller.h"
#include "services/transitions/scene_steps.h"
#include "ui/popups/popup_manager.h"

namespace scenes = engine::scenes;

void TransitionSceneManager::DoTransitionToScene(const std::string& sceneToLoad) {
    if (isTransitioning) return;
    // Checked here because the swap unloads the old scene before it loads the new one, so an
    // unknown name has to be turned away first.
    if (!scenes::IsRegistered(sceneToLoad)) return engine::log::Error("There is no scene {}", sceneToLoad);
    StartRoutine(Switch(sceneToLoad));
}

void TransitionSceneManager::PreExitScene() {
    PlayerManager& player = *PlayerManager::Instance();
    // The save is made at the end of the frame, when the items are gone.
    if (player.SaveAllowed) player.SetItemsInTheMachine();
    player.SavePlayer();
    MachineManager::Instance()->lastQueriedTimeLimitedMachine = 0;
    PopupManager::Instance()->Clear();
    claw_requests::ResetMinigames();
}

Routine TransitionSceneManager::Switch(std::string sceneToLoad) {
    isTransitioning = true;
    const Ref<engine::Scene> from = scenes::Active();
    co_await NextFrame();
    co_await scene_steps::Done(scenes::Load(transitionSceneName, engine::LoadMode::Additive));
    const Ref<engine::Scene> overlay = scenes::Named(transitionSceneName);
    const std::vector<Ref<Node>> overlayRoots = overlay->Roots();
    const Ref<LoadingAnimationController> curtain = overlay->Top().GetInChildren<LoadingAnimationController>();
    co_await Seconds(LoadingAnimationController::kCloseSeconds);

    co_await scene_steps::SwapBehindOverlay(from, sceneToLoad, overlay);

    // The merge kept the curtain alive in the new scene, so it can open there; its nodes go only
    // when the 0.69 seconds are over.
    if (curtain) curtain->DoTransitionOutAnimation();
    co_await Seconds(LoadingAnimationController::kOpenSeconds);
    scene_steps::DestroyAll(overlayRoots);
    isTransitioning = false;
}
