/*
 * Loads the next scene held back behind the logo, fills the bar from its progress, lets it in and
 * unloads its own scene.
 */
#include "services/startup/older_road/splash_scene_loader.h"

#include "services/startup/unified_splash_screen.h"
#include "services/transitions/scene_names.h"

namespace scenes = engine::scenes;

void SplashSceneLoader::RunGameButton() {
    if (load_) load_->allowActivation = true;
    betaScreen->SetActive(false);
}

Routine SplashSceneLoader::LoadRoutine() {
    constexpr double kLogoSeconds = 0.6;

    load_ = scene_steps::LoadHeld(scene_names::kSplash);
    co_await Seconds(kLogoSeconds);
    GetNode().SetScale(UnifiedSplashScreen::kLogoSwell);
    do {
        co_await NextFrame();
        progressBar->fillAmount = load_->progress;
    } while (!scene_steps::IsReadyToActivate(load_));
    co_await NextFrame();
    co_await NextFrame();
    load_->allowActivation = true;
    progressBar->fillAmount = 1;
    co_await scene_steps::Done(load_);

    const Ref<engine::Scene> own = scenes::Of(GetNode());
    engine::Scene& next = *scenes::Named(scene_names::kSplash);
    // The other roots move into the next scene and live on. The root that holds this node stays
    // behind, so the unload at the end takes the logo away with the old scene.
    for (const Ref<Node> root : own->Roots()) {
        if (!GetNode().IsInside(*root)) root->SetParent(next.Top());
    }
    scenes::SetActive(next);
    co_await NextFrame();
    scenes::Unload(own);
}
