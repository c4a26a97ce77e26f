#pragma once

#include "engine/prelude.h"

namespace Brasswick::CentrilizedManager {
class OrvelToolManager;
}

// The cheat popup, and the row of the game's debug popup.
void RegisterCheatTemplates();
// The cheats manager and the overlays, below the framework's root.
Brasswick::CentrilizedManager::OrvelToolManager& BuildCheatsManager(Node& root);
// The code popup and the menu's place for the QA button. The scene's menu and debug popup must exist already.
void BuildCheatEntrances(Node& popups);
