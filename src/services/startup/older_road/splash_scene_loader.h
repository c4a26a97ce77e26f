#pragma once

#include "engine/prelude.h"
#include "services/transitions/scene_steps.h"

// The first stop of the older road into the game: shows the logo on its node, then makes way for "SplashScene".
class SplashSceneLoader : public Component {
public:
    void LoadGame() { StartRoutine(LoadRoutine()); }
    void RunGameButton();  // The start button of a test build's screen.

    Ref<Image> progressBar;
    Ref<Node> betaScreen;

private:
    Routine LoadRoutine();

    scene_steps::Operation load_;
};
