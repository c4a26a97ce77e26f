#pragma once

#include <string>

#include "engine/prelude.h"
#include "foundation/singleton.h"

// Swaps the active scene for another behind a curtain.
class TransitionSceneManager : public Singleton<TransitionSceneManager> {
public:
    // Ignored while a transition is running.
    void DoTransitionToScene(const std::string& sceneToLoad);
    // Saves the player and takes down what refers to the scene that is about to go.
    static void PreExitScene();

    std::string transitionSceneName = "LoadingAnimationScene";
    bool isTransitioning = false;

private:
    Routine Switch(std::string sceneToLoad);
};
