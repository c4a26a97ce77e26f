/*
 * Switches scenes behind a curtain, through one Loader shared by the run. LoaderInitializator
 * makes it under the persistent top, where it outlasts the scenes it swaps, and OnCreate registers
 * it. DoTransitionToScene then starts Switch, which blocks touches until the curtain has opened
 * again.
 */
#include "services/transitions/loader.h"

#include "services/transitions/scene_names.h"
#include "services/transitions/scene_steps.h"

namespace scenes = engine::scenes;

namespace {

constexpr double kCurtainSeconds = 1;

Ref<Loader>& TheLoader() {
    return RunLocal<Ref<Loader>>();
}

}  // namespace

void Loader::OnCreate() {
    TheLoader() = *this;
}

void Loader::DoTransitionToScene(const std::string& sceneToLoad) {
    const Ref<Loader> loader = TheLoader();
    if (loader && !loader->transition_.IsRunning())
        loader->transition_ = loader->StartRoutine(loader->Switch(sceneToLoad));
}

Routine Loader::Switch(std::string sceneToLoad) {
    const Ref<engine::Scene> from = scenes::Active();
    co_await NextFrame();
    transitionInContainer->SetTrigger("Close");
    BlockTouches(true);
    co_await scene_steps::Done(scenes::Load(scene_names::kCurtain, engine::LoadMode::Additive));
    const Ref<engine::Scene> overlay = scenes::Named(scene_names::kCurtain);
    // Noted before the swap, which merges these roots into the target, where they could no longer
    // be told from its own.
    const std::vector<Ref<Node>> overlayRoots = overlay->Roots();
    co_await Seconds(kCurtainSeconds);

    co_await scene_steps::SwapBehindOverlay(from, sceneToLoad, overlay);

    scene_steps::DestroyAll(overlayRoots);
    transitionInContainer->SetTrigger("Open");
    co_await Seconds(kCurtainSeconds);
    BlockTouches(false);
}

void Loader::BlockTouches(bool block) {
    canvasTransition->interactable = canvasTransition->blocksTouches = block;
}

void LoaderInitializator::OnCreate() {
    // A later initializer finds the first Loader and makes none.
    if (!TheLoader()) Template("Loader").Instantiate(scenes::PersistentTop());
}
