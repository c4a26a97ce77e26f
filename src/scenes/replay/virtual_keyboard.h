#pragma once

#include "framework/replay/keyboard/virtual_key_board.h"

// Fills a canvas of its own with the keyboard and its backdrop.
Brasswick::OrvelFramework::ReplayInputsSystem::VirtualKeyBoard& BuildVirtualKeyboard(Node& canvas);
