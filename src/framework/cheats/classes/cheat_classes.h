#pragma once

#include "framework/cheats/registry/cheat_class.h"

// Every class of cheats in this game, in the order in which the browser lists them.
std::vector<OrvelFramework::Cheats::CheatClass> DescribeCheatClasses();
