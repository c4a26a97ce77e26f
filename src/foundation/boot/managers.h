#pragma once

// Creates the game's managers on persistent nodes, which begins the boot. A second call does nothing.
void CreateManagers();
