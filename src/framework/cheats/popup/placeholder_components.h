#pragma once

#include "engine/prelude.h"
#include "framework/cheats/registry/cheat_method_info.h"

// Components that the framework offers a game's own cheat popup. They do nothing, and this game's popup has neither.

class CheatResponse : public Component {};

class MethodsUIElement : public Component {
public:
    void Initialize(const OrvelFramework::Cheats::CheatMethodInfo&) {}
};
