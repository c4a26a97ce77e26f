#pragma once

#include "framework/cheats/registry/cheat_definition.h"

namespace OrvelFramework::Cheats::Tests {

// Harmless cheats for trying the tools: each writes a line to the error log.
struct TestCheatsDefinition : CheatDefinition {
    static CheatClass Describe();

    static void DoSomethingA();
    static void DoSomethingB();
    static void DoSomethingWithParametersA(int integer, const std::string& text);
};

}  // namespace OrvelFramework::Cheats::Tests
