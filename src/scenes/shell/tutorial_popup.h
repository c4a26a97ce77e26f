#pragma once

#include "engine/prelude.h"

// "PopupTutorial": the comic, and after it the heroine's welcome with the button "Close".
void BuildTutorialPopup(Node& popups);
