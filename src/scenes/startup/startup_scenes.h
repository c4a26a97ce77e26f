#pragma once

#include "engine/prelude.h"

// The first scene: the studio's animation, with room for the privacy questions and the promotion.
void BuildLaunchScene(Node& scene);
// The second scene: the title, until the player taps.
void BuildGameSplashScene(Node& scene);

// The older road into the game.
void BuildLogoScene(Node& scene);
void BuildOlderSplashScene(Node& scene);

void RegisterSetupData();
