#pragma once

// Registers the framework store's variables, and the map that leads an older save to them.
void RegisterVariableDefinitions();
