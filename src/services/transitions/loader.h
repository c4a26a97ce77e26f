#pragma once

#include <string>

#include "engine/prelude.h"

// The older form of TransitionSceneManager, with a curtain of its own.
class Loader : public Component {
public:
    // Ignored while there is no loader, and while a transition is running.
    static void DoTransitionToScene(const std::string& sceneToLoad);

    void OnCreate() override;

    Ref<Animator> transitionInContainer;  // Has the triggers "Close" and "Open".
    Ref<CanvasGroup> canvasTransition;

private:
    Routine Switch(std::string sceneToLoad);
    void BlockTouches(bool block);

    RoutineHandle transition_;
};

// Makes the run's one Loader, and removes itself.
class LoaderInitializator : public Component {
public:
    void OnCreate() override;
    void OnStart() override { GetNode().Destroy(); }
};
