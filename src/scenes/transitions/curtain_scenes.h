#pragma once

#include "engine/prelude.h"

// The overlay whose curtain closes on one scene and opens on the next.
void BuildCurtainScene(Node& scene);
void BuildLoadingScene(Node& scene);
// The template "Loader": the older transition's own curtain.
void BuildLoader(Node& root);
