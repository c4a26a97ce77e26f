/*
 * Offers three sample cheats, two without parameters and one with an integer and a text, whose
 * only effect is a log line. Describe ties each function to its name, id and description.
 */
#include "framework/cheats/classes/test_cheats_definition.h"

#include "engine/core/log.h"

namespace OrvelFramework::Cheats::Tests {

CheatClass TestCheatsDefinition::Describe() {
    return {"TestCheatsDefinition",
            {"F95DD097-01B6-49FE-9173-C8303DAE263C", "Test Cheats Class Description"},
            {MakeCheat("DoSomethingA", &DoSomethingA,
                       {"8416BA85-7998-49ED-A2A2-C4D50A981F28", "Do Something A Description"}),
             MakeCheat("DoSomethingB", &DoSomethingB,
                       {"FF902D69-69D3-4F5C-A259-EF62DD380F1A", "Do Something B Description"}),
             MakeCheat("DoSomethingWithParametersA", &DoSomethingWithParametersA,
                       {"224A15E3-1B11-46D4-A023-470ACC06A238", "Do Something With Parameters A Description"},
                       {{"integer"}, {"text"}})}};
}

void TestCheatsDefinition::DoSomethingA() {
    engine::log::Error("AAA");
}

void TestCheatsDefinition::DoSomethingB() {
    engine::log::Error("BBB");
}

void TestCheatsDefinition::DoSomethingWithParametersA(int integer, const std::string& text) {
    // With 7 and "x" this logs "AAA with parameters int: 7, string: x".
    engine::log::Error("AAA with parameters int: {0}, string: {1}", integer, text);
}

}  // namespace OrvelFramework::Cheats::Tests
