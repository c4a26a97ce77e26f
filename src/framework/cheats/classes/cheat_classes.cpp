/*
 * Builds the list of cheats by asking four classes, the game's, the framework's and the test one,
 * for their descriptions; a class not named here is missing from the list.
 */
#include "framework/cheats/classes/cheat_classes.h"

#include "framework/cheats/classes/orvelframework_cheats.h"
#include "framework/cheats/classes/test_cheats_definition.h"
#include "framework/cheats/classes/tumbletta_cheats.h"
#include "framework/replay/replay_system_cheats.h"

using namespace OrvelFramework::Cheats;
using Brasswick::OrvelFramework::ReplayInputsSystem::ReplaySystemCheats;

std::vector<CheatClass> DescribeCheatClasses() {
    return {TumblettaCheats::Describe(), ReplaySystemCheats::Describe(), OrvelframeworkCheats::Describe(),
            Tests::TestCheatsDefinition::Describe()};
}
