#pragma once

#include "framework/cheats/registry/cheat_definition.h"

// The game's own cheats. Promotional codes pay out through them too.
struct TumblettaCheats : OrvelFramework::Cheats::CheatDefinition {
    static OrvelFramework::Cheats::CheatClass Describe();

    static void GiveGems(int amount);
    static void GiveCoins(int amount);
};
