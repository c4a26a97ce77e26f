#pragma once

#include "scenes/theme/theme.h"

// A round, pulsing button for the main screen's grid of news. Its root is the icon's place in the grid.
theme::ButtonParts Indicator(Node& root, std::string name, Sprite icon);
